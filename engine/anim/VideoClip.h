#pragma once
// A video as the player sees it: a name, a length in seconds and a picture size.

#include <string>

namespace engine {

class VideoClip {
public:
    VideoClip(std::string name, double length, int width, int height)
        : name_(std::move(name)), length_(length), width_(width), height_(height) {}

    const std::string& name() const { return name_; }
    double length() const { return length_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    std::string name_;
    double length_;
    int width_;
    int height_;
};

}  // namespace engine
