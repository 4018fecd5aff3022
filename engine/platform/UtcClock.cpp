/*
 * nowSeconds asks the source installed by setSource, or the system clock without one.
 */
#include "engine/platform/UtcClock.h"

#include <chrono>

namespace engine {
namespace {

UtcClock::Source& source() {
    // Built on first use, so static initialisers can call it too.
    static UtcClock::Source s;
    return s;
}

}  // namespace

std::int64_t UtcClock::nowSeconds() {
    if (source()) return source()();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void UtcClock::setSource(Source s) { source() = std::move(s); }

}  // namespace engine
