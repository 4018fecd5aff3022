/*
 * Reads single pixels of a window picture and builds comparisons on that: shows() tests one point
 * through at(), and changedShare() runs shows() over a band to count the differing pixels.
 */
#include "tests/journey/Picture.h"

#include <algorithm>
#include <cstdlib>

#include <stb_image_write.h>

namespace journey {

Picture::Picture(int width, int height, std::vector<std::uint8_t> rgb)
    : width_(width), height_(height), rgb_(std::move(rgb)) {}

Colour Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {-1, -1, -1};
    // Rows are packed without padding: in a picture 1280 wide, point (2, 1) starts at byte (1280 +
    // 2) * 3 = 3846.
    const std::uint8_t* p = rgb_.data() + (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {p[0], p[1], p[2]};
}

bool Picture::shows(int x, int y, Colour colour, int tolerance) const {
    Colour seen = at(x, y);
    for (int i = 0; i < 3; ++i)
        if (std::abs(seen[i] - colour[i]) > tolerance) return false;
    return true;
}

double Picture::changedShare(const Picture& other, Band band, int tolerance) const {
    if (other.width_ != width_ || other.height_ != height_) return 1.0;
    // Clipped to the picture, so that points outside it are not counted; a band left with no
    // pixels gives 0 below.
    band = {std::max(band.x0, 0), std::max(band.y0, 0), std::min(band.x1, width_), std::min(band.y1, height_)};
    long total = 0, changed = 0;
    for (int y = band.y0; y < band.y1; ++y)
        for (int x = band.x0; x < band.x1; ++x) {
            ++total;
            if (!other.shows(x, y, at(x, y), tolerance)) ++changed;
        }
    return total ? static_cast<double>(changed) / static_cast<double>(total) : 0.0;
}

bool Picture::save(const std::filesystem::path& path) const {
    return !empty() && stbi_write_png(path.c_str(), width_, height_, 3, rgb_.data(), width_ * 3) != 0;
}

}  // namespace journey
