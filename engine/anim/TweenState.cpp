/*
 * Carries a tween from delay through start and running to done, with advance and kill sharing
 * completeNow as the completing end.
 */
#include "engine/anim/TweenState.h"

#include "engine/core/Runtime.h"

namespace engine {

void TweenState::advance(float deltaTime) {
    if (done_) return;
    if (targetLost()) {
        done_ = true;
        return;
    }
    if (delay > 0) {
        delay -= deltaTime;
        if (delay > 0) return;
        // A delay of 0.1 and a frame of 0.25 leave 0.15 seconds to run.
        deltaTime = -delay;  // the part of the frame after the delay ran out
        delay = 0;
    }
    if (!started_) {
        started_ = true;
        begin();
    }
    elapsed_ += deltaTime;
    // Tested before dividing, so a duration of 0 completes at once.
    if (elapsed_ >= duration_)
        completeNow();
    else
        apply(evaluate(ease, elapsed_ / duration_));
}

void TweenState::kill(bool complete) {
    if (done_) return;
    if (complete && !targetLost())
        completeNow();
    else
        done_ = true;
}

void TweenState::completeNow() {
    // Set first, so a kill from the setter or callback returns at once instead of completing
    // twice.
    done_ = true;
    finish();
    if (onComplete) Runtime::guard(onComplete);
}

}  // namespace engine
