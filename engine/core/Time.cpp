/*
 * Advances the game clock once per frame and once per fixed step, and forwards the static Time
 * calls to the current runtime's clock.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {

// With a time scale of 0.5, a delta of 0.1 adds 0.1 to unscaled time but 0.05 to game time. A
// negative delta counts as 0, though the frame is still counted.
void Clock::beginFrame(float unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    time_ += deltaTime_;
}

// Until endFixedStep, deltaTime() returns the fixed delta, unaffected by the time scale.
void Clock::beginFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += fixedDeltaTime_;
}

float Time::deltaTime() { return Runtime::current().clock().deltaTime(); }
float Time::unscaledDeltaTime() { return Runtime::current().clock().unscaledDeltaTime(); }
float Time::fixedDeltaTime() { return Runtime::current().clock().fixedDeltaTime(); }
float Time::time() { return Runtime::current().clock().time(); }
double Time::timeAsDouble() { return Runtime::current().clock().timeAsDouble(); }
float Time::fixedTime() { return Runtime::current().clock().fixedTime(); }
float Time::unscaledTime() { return Runtime::current().clock().unscaledTime(); }
long Time::frameCount() { return Runtime::current().clock().frameCount(); }
float Time::timeScale() { return Runtime::current().clock().timeScale(); }
void Time::setTimeScale(float scale) { Runtime::current().clock().setTimeScale(scale); }

}  // namespace engine
