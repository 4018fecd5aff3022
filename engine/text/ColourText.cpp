/*
 * Writes a colour as "#RRGGBB" and reads such a text back, one byte per channel. Parsing and
 * writing again gives the same digits in upper case.
 */
#include "engine/text/ColourText.h"

#include <cmath>

namespace engine::text {
namespace {

int channelByte(float channel) {
    // Uses the current rounding mode, by default half to even: 0.5 scales to 127.5 and gives 128,
    // written "80".
    float scaled = std::nearbyint(channel * 255.0f);
    if (!(scaled > 0.0f)) return 0;  // also NaN
    // Clamped before the cast, because converting a float beyond the int range is undefined.
    return scaled >= 255.0f ? 255 : static_cast<int>(scaled);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string colourText(Color colour) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "#";
    for (float channel : {colour.r, colour.g, colour.b}) {
        int byte = channelByte(channel);
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    return out;
}

std::optional<Color> parseColourText(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    float rgb[3];
    for (std::size_t i = 0; i < 3; ++i) {
        int high = hexValue(text[1 + 2 * i]);
        int low = hexValue(text[2 + 2 * i]);
        // hexValue gives -1 for a character that is no digit, so this test must come before the
        // two are combined.
        if (high < 0 || low < 0) return std::nullopt;
        rgb[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color(rgb[0], rgb[1], rgb[2], 1.0f);
}

}  // namespace engine::text
