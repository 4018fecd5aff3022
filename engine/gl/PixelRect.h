#pragma once
// A block of whole pixels of a picture, from its bottom-left.

#include <algorithm>
#include <cmath>

#include "engine/math/Rect.h"

namespace engine::gl {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The pixels rect covers (rounded to the nearest edges), cut to a width x height picture.
    static PixelRect of(Rect rect, int width, int height) {
        int left = std::clamp(static_cast<int>(std::lround(rect.x)), 0, width);
        int bottom = std::clamp(static_cast<int>(std::lround(rect.y)), 0, height);
        int right = std::clamp(static_cast<int>(std::lround(rect.x + rect.width)), left, width);
        int top = std::clamp(static_cast<int>(std::lround(rect.y + rect.height)), bottom, height);
        return {left, bottom, right - left, top - bottom};
    }
    static PixelRect whole(int width, int height) { return {0, 0, width, height}; }
};

}  // namespace engine::gl
