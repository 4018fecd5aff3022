#pragma once
// The time-out text of a signal source: "∞" never switches off, otherwise decimal seconds with "." as decimal
// point ("0" switches off at release).

#include <optional>
#include <string_view>

namespace play {

inline constexpr std::string_view kNeverOff = "∞";

// The seconds of a time-out; absent for "∞". A text that is no number logs a warning and reads as 0.
std::optional<float> readTimeOut(std::string_view text);

}  // namespace play
