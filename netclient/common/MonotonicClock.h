#pragma once

#include <chrono>
#include <functional>

namespace netclient {

// The present time of a clock that never jumps; tests replace it to step time by hand.
using MonotonicClock = std::function<std::chrono::steady_clock::time_point()>;

}  // namespace netclient
