#pragma once
// A recorded animation as the game code sees it: a name and a length in seconds (the code times waits by
// clip lengths).

#include <string>

namespace engine {

class AnimationClip {
public:
    AnimationClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    std::string name_;
    float length_;
};

}  // namespace engine
