#pragma once
// A speed run's time as play's timer and the speed-run boards show it.

#include <string>

namespace level {

// Minutes, seconds and milliseconds, "{0:00}:{1:00}:{2:000}": 75.5 s gives "01:15:500".
std::string runTimeText(float seconds);

}  // namespace level
