#pragma once
// Game time of the running frame. `Clock` belongs to a runtime; `Time` reads the current runtime's clock,
// the way behaviours expect to ask for it. Inside a fixed step, deltaTime is the fixed delta.

namespace engine {

class Clock {
public:
    static constexpr float kDefaultFixedDelta = 0.02f;

    // Advances by one frame of `unscaledDelta` seconds of real time.
    void beginFrame(float unscaledDelta);
    void beginFixedStep();
    void endFixedStep() { inFixedStep_ = false; }

    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    // Seconds of scaled game time since start; the double form keeps long sessions exact.
    float time() const { return static_cast<float>(time_); }
    double timeAsDouble() const { return time_; }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    long frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    // Negative scales are taken as 0.
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    bool inFixedStep() const { return inFixedStep_; }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float fixedDeltaTime_ = kDefaultFixedDelta;
    double time_ = 0;
    double fixedTime_ = 0;
    double unscaledTime_ = 0;
    long frameCount_ = 0;
    float timeScale_ = 1;
    bool inFixedStep_ = false;
};

struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();
    static double timeAsDouble();
    static float fixedTime();
    static float unscaledTime();
    static long frameCount();
    static float timeScale();
    static void setTimeScale(float scale);
};

}  // namespace engine
