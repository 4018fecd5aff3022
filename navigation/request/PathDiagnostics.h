#pragma once
// The step timings of one path request, in seconds. An active record starts timing when it is made and each step
// takes the time since the previous one; an inactive record stays at zero and its steps do nothing.

#include <cstdint>

#include "engine/platform/Stopwatch.h"

namespace navigation {

class PathDiagnostics {
public:
    // From the request to a worker taking it.
    float WaitTime = 0;
    // No step times it; it stays 0.
    float PreLineTime = 0;
    float PathFindingTime = 0;
    // The smoothing, or the straight-line answer; the last step, which stops the timing.
    float LianerTime = 0;

    // Inactive.
    PathDiagnostics() = default;
    // Active and timing from now.
    static PathDiagnostics Active();

    bool IsActive() const { return active_; }

    void StepWork() { WaitTime = Step(); }
    void StepPathFind() { PathFindingTime = Step(); }
    void StepLiner();

private:
    // The seconds since the previous step in whole milliseconds; 0 when inactive.
    float Step();

    engine::Stopwatch stopwatch_;
    std::int64_t previousMilliseconds_ = 0;
    bool active_ = false;
};

}  // namespace navigation
