#pragma once
// Writes pictures to PNG files.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::gl {

class Screenshot {
public:
    // Writes width x height RGBA pixels, given row by row from the bottom-left, as a PNG file at path (top
    // row first, as PNG stores it). Returns false, writing nothing usable, when the count does not match or
    // the file cannot be written.
    static bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
};

}  // namespace engine::gl
