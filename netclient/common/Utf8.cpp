/*
 * Checks a text for well-formed UTF-8 in one forward pass, stopping at the first bad sequence. The
 * lead byte fixes the sequence length and the range of the second byte; later bytes need only be
 * continuation bytes. An empty text is valid.
 */
#include "netclient/common/Utf8.h"

#include <cstddef>

namespace netclient {

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        // C0 and C1 are left out because they could only start overlong forms of ASCII.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // overlong
            if (lead == 0xED) high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // overlong
            if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
        } else {
            return false;
        }
        // Must precede the reads below; i is less than the size here, so the subtraction cannot
        // wrap.
        if (text.size() - i < length) return false;
        auto second = static_cast<unsigned char>(text[i + 1]);
        // E0 80 80 fails here, since 80 is below the A0 that E0 requires.
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if (next < 0x80 || next > 0xBF) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace netclient
