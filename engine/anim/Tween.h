#pragma once
// A handle on a running tween, kept by game code to change or stop it. An empty or finished handle ignores every
// call, so a stored "running tween" can always be killed.

#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenState.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    // The easing curve (OutQuad unless set).
    Tween& setEase(Ease ease);
    // Seconds of game time before the tween starts; its start value is read when it starts.
    Tween& setDelay(float seconds);
    // Runs once when the tween reaches its end (or is killed completing), not when its target was destroyed.
    Tween& onComplete(std::function<void()> callback);

    // Stops the tween where it stands; with complete, the value jumps to the end and the completion runs.
    void kill(bool complete = false);
    // Waiting out its delay or running.
    bool isActive() const { return state_ && !state_->done(); }

private:
    std::shared_ptr<TweenState> state_;
};

}  // namespace engine
