/*
 * Turns a text into a number only when the whole text is one; an empty text, a leading plus or
 * surrounding spaces give no value.
 */
#include "services/backend/StrictNumbers.h"

#include <charconv>
#include <cmath>

namespace backend {

std::optional<std::int32_t> parseInt(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "12a" parsing stops at the letter without an error, so the end is compared too;
    // 2147483648 fails as out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> parseFloat(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace backend
