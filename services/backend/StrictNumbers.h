#pragma once
// Strict readers for form values: a value is taken only when the whole text has the expected form.

#include <cstdint>
#include <optional>
#include <string_view>

namespace backend {

// Decimal digits with an optional leading "-", nothing else (no blanks, no "+"), within 32 bits.
std::optional<std::int32_t> parseInt(std::string_view text);

// A finite decimal float in the client's text form ("75.5", "12", "1.234568E+07"); no blanks.
std::optional<float> parseFloat(std::string_view text);

}  // namespace backend
