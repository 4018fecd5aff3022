#pragma once
// The state of one tween, shared between the tween system that runs it and the Tween handles of game code.

#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class TweenState {
public:
    TweenState(Object* target, float duration) : target_(target), hasTarget_(target != nullptr), duration_(duration) {}
    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    std::function<void()> onComplete;

    // Runs `deltaTime` seconds of the tween: waits out the delay, reads the start value on the first running frame,
    // sets the eased value, completes at the end. A tween whose target was destroyed ends without a word.
    void advance(float deltaTime);
    // Ends the tween; with complete (and a live target), the value jumps to the end and the completion runs.
    void kill(bool complete);

    bool done() const { return done_; }
    // The live target, or nullptr (also for a tween that has none).
    Object* target() const { return target_.get(); }

protected:
    virtual void begin() = 0;                // reads the start value
    virtual void apply(float progress) = 0;  // sets the value at eased progress, 0 the start, 1 the end
    virtual void finish() = 0;               // sets exactly the end value

private:
    bool targetLost() const { return hasTarget_ && !target_; }
    void completeNow();

    Ref<Object> target_;
    bool hasTarget_;
    float duration_;
    float elapsed_ = 0;
    bool started_ = false;
    bool done_ = false;
};

// A tween of one value through its getter and setter.
template <class T, class Blend>
class ValueTween final : public TweenState {
public:
    ValueTween(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : TweenState(target, duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

protected:
    void begin() override { start_ = getter_(); }
    void apply(float progress) override { setter_(Blend::blend(start_, end_, progress)); }
    void finish() override { setter_(end_); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
};

}  // namespace engine
