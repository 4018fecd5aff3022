/*
 * Collects an animator's parameters and clips and finds them by name, scanning from the front.
 * Parameters are only ever appended, so a position from indexOf stays valid as more are added.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

bool AnimatorController::addParameter(AnimatorControllerParameter parameter) {
    // Tests whether the optional holds a position, so a match at position 0 counts as taken too.
    if (parameter.name.empty() || indexOf(parameter.name)) {
        Log::error("AnimatorController " + name_ + ": parameter name '" + parameter.name + "' is empty or taken");
        return false;
    }
    parameters_.push_back(std::move(parameter));
    return true;
}

std::optional<std::size_t> AnimatorController::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return i;
    return std::nullopt;
}

void AnimatorController::addClip(std::shared_ptr<const AnimationClip> clip) {
    // Null clips are dropped, which lets findClip dereference each one unchecked.
    if (clip) clips_.push_back(std::move(clip));
}

std::shared_ptr<const AnimationClip> AnimatorController::findClip(std::string_view name) const {
    for (const auto& clip : clips_)
        if (clip->name() == name) return clip;
    return nullptr;
}

}  // namespace engine
