#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace backend {

// The back end's time in whole UTC Unix seconds; tests pass their own.
using Clock = std::function<std::int64_t()>;

inline std::int64_t systemUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace backend
