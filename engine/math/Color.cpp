#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Color::rgbToHsv(Color color, float& hue, float& saturation, float& value) {
    float maxChannel = std::max({color.r, color.g, color.b});
    float minChannel = std::min({color.r, color.g, color.b});
    float chroma = maxChannel - minChannel;
    value = maxChannel;
    saturation = maxChannel > 0.0f ? chroma / maxChannel : 0.0f;
    if (chroma <= 0.0f) {
        hue = 0.0f;
        return;
    }
    // Which sixth of the hexcone, measured from the largest channel.
    float sixths = 0.0f;
    if (maxChannel == color.r) {
        sixths = (color.g - color.b) / chroma;
    } else if (maxChannel == color.g) {
        sixths = (color.b - color.r) / chroma + 2.0f;
    } else {
        sixths = (color.r - color.g) / chroma + 4.0f;
    }
    hue = sixths / 6.0f;
    if (hue < 0.0f) hue += 1.0f;
}

Color Color::hsvToRgb(float hue, float saturation, float value) {
    float sixths = (hue - std::floor(hue)) * 6.0f;
    // A hue just below a whole number can round up to 6 sixths, which is red again; NaN reads as red too.
    if (!(sixths < 6.0f)) sixths = 0.0f;
    int sector = static_cast<int>(sixths);
    float fraction = sixths - static_cast<float>(sector);
    float p = value * (1.0f - saturation);
    float q = value * (1.0f - saturation * fraction);
    float t = value * (1.0f - saturation * (1.0f - fraction));
    switch (sector) {
    case 0: return {value, t, p};
    case 1: return {q, value, p};
    case 2: return {p, value, t};
    case 3: return {p, q, value};
    case 4: return {t, p, value};
    default: return {value, p, q};
    }
}

}  // namespace engine
