#pragma once
// Invariant-culture number texts of stored records and form fields: "." as decimal point, "-" for negatives,
// no group separators, the same bytes on every machine.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

// Decimal text of a 32-bit signed value.
std::string intText(std::int32_t value);

// General form with at most 7 significant digits, rounded half to even: no trailing zeros, no point for whole
// values, "0" for both zeros, exponent form ("1.234568E+07", "1.5E-06") for magnitudes of 10^7 or more or below
// 10^-5; "NaN", "Infinity" and "-Infinity" for the non-finite values.
std::string floatText(float value);

// Float text of the value rounded to the nearest whole number, an exact half to the even neighbour (2.5 -> "2").
std::string wholeText(float value);

// Float text of the value truncated toward zero to tenths, in single precision (2.55 -> "2.5", -0.35 -> "-0.3").
std::string tenthsText(float value);

// Float text of the value truncated toward zero to thousandths, in single precision.
std::string thousandthsText(float value);

// Whole text of an Euler angle in degrees divided by 90: "0" to "4" for angles in [0, 360).
std::string quarterTurnsText(float degrees);

// Reads a 32-bit signed decimal, optionally signed and surrounded by white space. Absent on any other text or a
// value beyond the 32-bit range.
std::optional<std::int32_t> parseInt(std::string_view text);

// Reads a decimal float (fraction and exponent optional), optionally signed and surrounded by white space, and the
// words "NaN", "Infinity", "-Infinity". Absent on any other text or a value beyond the float range.
std::optional<float> parseFloat(std::string_view text);

}  // namespace engine::text
