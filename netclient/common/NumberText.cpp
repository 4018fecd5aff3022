/*
 * Formats a double with a printf pattern, then swaps every '.' in the result for the decimal point
 * of the global C++ locale.
 */
#include "netclient/common/NumberText.h"

#include <cstdio>
#include <locale>

namespace netclient {

std::string formatNumber(const char* format, double value) {
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, format, value);
    std::string text;
    // A length of exactly 64 also needs the second pass, as the terminating zero takes one of the
    // 64 bytes.
    if (length >= static_cast<int>(sizeof buffer)) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::snprintf(text.data(), text.size(), format, value);
        text.resize(static_cast<std::size_t>(length));
    } else if (length > 0) {
        text.assign(buffer, static_cast<std::size_t>(length));
    }
    char point = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
    for (char& c : text)
        if (c == '.') c = point;
    return text;
}

}  // namespace netclient
