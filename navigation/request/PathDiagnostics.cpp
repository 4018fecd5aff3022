/*
 * Measures each step as the stopwatch's advance since the step before, so the steps must be called
 * in the order the work happens.
 */
#include "navigation/request/PathDiagnostics.h"

namespace navigation {

PathDiagnostics PathDiagnostics::Active() {
    PathDiagnostics diagnostics;
    diagnostics._active = true;
    diagnostics._stopwatch.start();
    return diagnostics;
}

void PathDiagnostics::StepLiner() {
    LianerTime = Step();
    _stopwatch.stop();
}

float PathDiagnostics::Step() {
    if (!_active) return 0;
    std::int64_t now = _stopwatch.elapsedMilliseconds();
    // Steps at 5 ms and 12 ms yield 0.005 and 0.007.
    float seconds = static_cast<float>(now - _previousMilliseconds) * 0.001f;
    _previousMilliseconds = now;
    return seconds;
}

}  // namespace navigation
