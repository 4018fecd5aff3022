/*
 * Formats numbers as culture-free text and parses such text strictly. The rounding variants reduce
 * the value first and leave the writing to floatText. Both parsers trim white space, take at most
 * one sign themselves and then require the rest to be consumed to its end.
 */
#include "engine/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::text {
namespace {

// Exponent form outside [10^-5, 10^7), decided on the value after rounding to 7 digits.
constexpr int kFirstExponentAbove = 7;
constexpr int kLastExponentBelow = -6;

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return,
// whatever the locale.
bool isWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string intText(std::int32_t value) { return std::to_string(value); }

std::string floatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero as well, which would otherwise get a sign below.
    if (value == 0.0f) return "0";

    // The C library rounds the exact binary value to 7 digits, ties to even: "d.dddddde+XX".
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(std::fabs(value)));
    std::string digits;
    // Index 1 holds the decimal point and is skipped. The other six digits follow it, and the
    // signed exponent starts at index 9, after the 'e'.
    digits += scientific[0];
    digits.append(scientific + 2, 6);
    int exponent = std::atoi(scientific + 9);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    // 12345678 has the digits "1234568" and exponent 7, so it becomes "1.234568E+07".
    if (exponent >= kFirstExponentAbove || exponent <= kLastExponentBelow) {
        out += digits[0];
        if (digits.size() > 1) out += '.' + digits.substr(1);
        std::string power = std::to_string(std::abs(exponent));
        // The exponent has at least two digits, so 6 is written "06".
        if (power.size() < 2) power.insert(0, 1, '0');
        return out + (exponent < 0 ? "E-" : "E+") + power;
    }
    // 0.05 has the digit "5" and exponent -2, so one zero goes between the point and the digit.
    if (exponent < 0) return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    auto wholeDigits = static_cast<std::size_t>(exponent + 1);
    // Puts back the zeros stripped above: 1200 has the digits "12" and four whole places, so two
    // zeros are added.
    if (digits.size() <= wholeDigits) return out + digits + std::string(wholeDigits - digits.size(), '0');
    return out + digits.substr(0, wholeDigits) + '.' + digits.substr(wholeDigits);
}

std::string wholeText(float value) { return floatText(std::nearbyint(value)); }

// -0.04 truncates to negative zero, which floatText writes as "0".
std::string tenthsText(float value) { return floatText(std::trunc(value * 10.0f) / 10.0f); }

std::string thousandthsText(float value) { return floatText(std::trunc(value * 1000.0f) / 1000.0f); }

// 45 degrees is half a turn step and gives "0", 135 gives "2" and 359 gives "4".
std::string quarterTurnsText(float degrees) { return wholeText(degrees / 90.0f); }

std::optional<std::int32_t> parseInt(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (!isDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // The limit is 2^31 itself, so that "-2147483648" passes. Checking at each digit also
        // keeps a long text from overflowing the 64-bit sum.
        if (magnitude > std::int64_t{1} << 31) return std::nullopt;
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    // Refuses 2147483648 without a minus, the one magnitude let through above that does not fit.
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<float> parseFloat(std::string_view text) {
    text = trimmed(text);
    // The words are compared before a sign is taken off, so "+Infinity" and "-NaN" are refused.
    if (text == "NaN") return std::nanf("");
    if (text == "Infinity") return HUGE_VALF;
    if (text == "-Infinity") return -HUGE_VALF;
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars alone would also take "inf", "nan" and a second sign.
    if (text.empty() || !(isDigit(text.front()) || text.front() == '.')) return std::nullopt;
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Text left over, such as the "f" of "1.5f", refuses the whole input.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace engine::text
