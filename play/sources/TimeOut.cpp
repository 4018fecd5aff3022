/*
 * Parses a time-out text with std::from_chars, which ignores the locale, and accepts a number just
 * when it fills the whole text.
 */
#include "play/sources/TimeOut.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"

namespace play {

std::optional<float> readTimeOut(std::string_view text) {
    if (text == kNeverOff) return std::nullopt;
    float seconds = 0.0f;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, seconds);
    // "2.5s" parses as 2.5 but leaves stop before end, so it reads as 0.
    if (text.empty() || error != std::errc{} || stop != end) {
        engine::Log::warning("The time-out \"" + std::string(text) + "\" is no number; it reads as 0");
        return 0.0f;
    }
    return seconds;
}

}  // namespace play
