/*
 * Forwards each call to the shared tween state when there is one; the setters return the handle so
 * that calls can be chained.
 */
#include "engine/anim/Tween.h"

namespace engine {

Tween& Tween::setEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (state_) state_->delay = seconds;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (state_) state_->onComplete = std::move(callback);
    return *this;
}

void Tween::kill(bool complete) {
    if (state_) state_->kill(complete);
}

}  // namespace engine
