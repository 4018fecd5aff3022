#include "engine/text/ColourText.h"

#include <cmath>

namespace engine::text {
namespace {

int channelByte(float channel) {
    float scaled = std::nearbyint(channel * 255.0f);
    if (!(scaled > 0.0f)) return 0;  // also NaN
    return scaled >= 255.0f ? 255 : static_cast<int>(scaled);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string colourText(float red, float green, float blue) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "#";
    for (float channel : {red, green, blue}) {
        int byte = channelByte(channel);
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    return out;
}

std::optional<std::array<float, 3>> parseColourText(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::array<float, 3> rgb{};
    for (std::size_t i = 0; i < 3; ++i) {
        int high = hexValue(text[1 + 2 * i]);
        int low = hexValue(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        rgb[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return rgb;
}

}  // namespace engine::text
