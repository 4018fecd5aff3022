#pragma once
// The current UTC time in whole Unix seconds: the system clock, or a source a test sets.

#include <cstdint>
#include <functional>

namespace engine {

class UtcClock {
public:
    using Source = std::function<std::int64_t()>;

    static std::int64_t nowSeconds();
    // An empty source restores the system clock.
    static void setSource(Source source);
};

}  // namespace engine
