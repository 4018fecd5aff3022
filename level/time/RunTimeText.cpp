/*
 * Splits a time into floored minutes, seconds and milliseconds and prints them zero-padded.
 */
#include "level/time/RunTimeText.h"

#include <cmath>
#include <cstdio>

namespace level {

std::string runTimeText(float seconds) {
    // Minutes are not carried into hours: 3600 s gives "60:00:000".
    const auto minutes = static_cast<long long>(std::floor(seconds / 60.0f));
    const auto wholeSeconds = static_cast<long long>(std::floor(std::fmod(seconds, 60.0f)));
    const auto milliseconds = static_cast<long long>(seconds * 1000.0f) % 1000;
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%03lld", minutes, wholeSeconds, milliseconds);
    return text;
}

}  // namespace level
