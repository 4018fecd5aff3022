#pragma once
// One picture of the game's window as a person sees it: rows from the top, three bytes a pixel.

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace journey {

using Colour = std::array<int, 3>;

// A rectangle of a picture: [x0, x1) x [y0, y1).
struct Band {
    int x0, y0, x1, y1;
};

class Picture {
public:
    Picture() = default;
    Picture(int width, int height, std::vector<std::uint8_t> rgb);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return rgb_.empty(); }
    // The colour at a point; all -1 outside the picture.
    Colour at(int x, int y) const;
    // Whether the point's colour is within `tolerance` of `colour` in each channel.
    bool shows(int x, int y, Colour colour, int tolerance = 12) const;
    // The share (0 to 1) of the band's pixels that differ from the other picture's by more than `tolerance` in a
    // channel; 1 when the pictures differ in size.
    double changedShare(const Picture& other, Band band, int tolerance = 12) const;
    // Writes it as a PNG; false when it cannot be written.
    bool save(const std::filesystem::path& path) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> rgb_;
};

}  // namespace journey
