/*
 * Times stages as gaps between stopwatch readings, so steps must be called in the order the stages
 * run.
 */
#include "navigation/request/PathDiagnostics.h"

namespace navigation {

PathDiagnostics PathDiagnostics::Active() {
    PathDiagnostics diagnostics;
    diagnostics.active_ = true;
    diagnostics.stopwatch_.start();
    return diagnostics;
}

void PathDiagnostics::StepLiner() {
    LianerTime = Step();
    stopwatch_.stop();
}

float PathDiagnostics::Step() {
    if (!active_) return 0;
    std::int64_t now = stopwatch_.elapsedMilliseconds();
    // Readings of 120 and then 150 give 0.03 seconds.
    float seconds = static_cast<float>(now - previousMilliseconds_) * 0.001f;
    previousMilliseconds_ = now;
    return seconds;
}

}  // namespace navigation
