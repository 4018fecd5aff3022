/*
 * Fills number placeholders in a pattern in a single left-to-right scan, copying the text between
 * them. A placeholder's picture is tried first, and the general float text is the fallback.
 * Inserted text is never scanned again.
 */
#include "engine/text/NumberFormat.h"

#include <cmath>

#include "engine/text/FixedText.h"
#include "engine/text/NumberText.h"

namespace engine::text {

namespace {

// The value by a picture of zeros ("0", "00", "0.00"); absent for any other picture.
bool pictureText(std::string_view picture, float value, std::string& out) {
    // `out` is touched only on success, so after a false the caller can append its fallback. A
    // picture needs at least one zero before the point and, if it has a point, one after it.
    const std::size_t point = picture.find('.');
    const std::string_view whole = picture.substr(0, point);
    const std::string_view places = point == std::string_view::npos ? std::string_view{} : picture.substr(point + 1);
    if (whole.empty() || whole.find_first_not_of('0') != std::string_view::npos ||
        places.find_first_not_of('0') != std::string_view::npos || (point != std::string_view::npos && places.empty()))
        return false;
    std::string text = fixedText(value, static_cast<int>(places.size()));
    // "NaN" and the infinities have no digits to pad, so they skip the zero filling.
    if (!std::isfinite(value)) {
        out += text;
        return true;
    }
    const bool negative = text.starts_with('-');
    const std::size_t digitsStart = negative ? 1 : 0;
    const std::size_t wholeDigits =
        text.find('.') == std::string::npos ? text.size() - digitsStart : text.find('.') - digitsStart;
    // Zeros go in after the sign: picture "00.0" with -3.14 first gives "-3.1", one whole digit
    // where two are wanted, and ends as "-03.1".
    if (wholeDigits < whole.size()) text.insert(digitsStart, whole.size() - wholeDigits, '0');
    out += text;
    return true;
}

}  // namespace

std::string formatNumber(std::string_view pattern, float value) {
    std::string out;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find("{0", at);
        // Without an opening "{0" or its "}" the rest of the pattern is copied as it stands and
        // the scan ends.
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            out += pattern.substr(at);
            break;
        }
        out += pattern.substr(at, open - at);
        // What lies between "{0" and "}": empty for "{0}", ":0.0" for "{0:0.0}". Text without a
        // leading colon gets the float text as well.
        const std::string_view inside = pattern.substr(open + 2, close - open - 2);
        if (inside.empty() || !inside.starts_with(':') || !pictureText(inside.substr(1), value, out))
            out += floatText(value);
        at = close + 1;
    }
    return out;
}

}  // namespace engine::text
