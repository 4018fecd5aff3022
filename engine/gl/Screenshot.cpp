/*
 * Turns bottom-up RGBA rows into the top-down order of a PNG and writes the file.
 */
#include "engine/gl/Screenshot.h"

#include <algorithm>

#include <stb_image_write.h>

namespace engine::gl {

bool Screenshot::writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Must precede the copy, which relies on exactly height full rows: a 2 x 3 picture has a
    // stride of 8 and needs 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != stride * static_cast<std::size_t>(height)) return false;
    std::vector<std::uint8_t> topDown(rgba.size());
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row)
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(row * stride), stride,
                    topDown.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * stride));
    return stbi_write_png(path.c_str(), width, height, 4, topDown.data(), static_cast<int>(stride)) != 0;
}

}  // namespace engine::gl
