#pragma once
// What an animator plays: its parameters in declaration order and its clips. Shared by every animator that
// uses it (an object template's animators all point at one), so synchronised copies agree on the slots.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorControllerParameter.h"

namespace engine {

class AnimatorController {
public:
    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // Appends a parameter. Returns false (with an error log), adding nothing, when the name is empty or
    // already taken.
    bool addParameter(AnimatorControllerParameter parameter);
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    // The position of the parameter of that name, or nothing.
    std::optional<std::size_t> indexOf(std::string_view name) const;

    void addClip(std::shared_ptr<const AnimationClip> clip);
    const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }
    // The first clip of that name, or null.
    std::shared_ptr<const AnimationClip> findClip(std::string_view name) const;

private:
    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace engine
