#include "engine/text/FixedText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::text {

std::string fixedText(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;

    // Seven significant digits "d.dddddde+XX" of the exact binary value; digits[i] has the weight 10^(exponent - i).
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(std::fabs(value)));
    std::string digits;
    digits += scientific[0];
    digits.append(scientific + 2, 6);
    int exponent = std::atoi(scientific + 9);
    if (value == 0.0f) exponent = 0;

    // Whole part and `decimals` places as one digit string, then one more digit to round on.
    int wholeCount = exponent >= 0 ? exponent + 1 : 1;
    int keep = wholeCount + decimals;
    std::string fixed;
    for (int i = 0; i <= keep; ++i) {
        int index = i - (wholeCount - 1 - exponent);  // position in `digits` of the digit of weight 10^(wholeCount-1-i)
        fixed += index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
    }
    bool roundUp = fixed.back() >= '5';
    fixed.pop_back();
    for (int i = keep - 1; roundUp && i >= 0; --i) {
        char& digit = fixed[static_cast<std::size_t>(i)];
        roundUp = digit == '9';
        digit = roundUp ? '0' : static_cast<char>(digit + 1);
    }
    if (roundUp) {
        fixed.insert(fixed.begin(), '1');
        ++wholeCount;
    }

    std::string whole = fixed.substr(0, static_cast<std::size_t>(wholeCount));
    std::string places = fixed.substr(static_cast<std::size_t>(wholeCount));
    bool zero = fixed.find_first_not_of('0') == std::string::npos;
    std::string out = value < 0 && !zero ? "-" : "";
    out += whole;
    if (decimals > 0) out += '.' + places;
    return out;
}

}  // namespace engine::text
