/*
 * Keeps pixels in one row-major array, where (x, y) sits at y * width_ + x, and converts between
 * Color and the stored Color32 on the way in and out. Reads outside the grid are folded back by
 * wrapIndex, while writes outside it are dropped. The writing methods change memory without
 * calling apply(), so a caller finishes a batch of writes with one apply().
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

bool blockInside(int x, int y, int width, int height, int areaWidth, int areaHeight) {
    // Compares against the room left instead of adding x + width, which could overflow int. With
    // an area 8 wide, x = 6 and width = 4 give 4 <= 2, so the block is refused; an empty block at
    // x = 8 passes.
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= areaWidth - x && height <= areaHeight - y;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      format_(format),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Color32(0, 0, 0, format == TextureFormat::RGB24 ? 255 : 0)) {}

// Needs size > 0, since Repeat and Mirror divide by it; getPixel returns early for an empty
// texture.
int Texture2D::wrapIndex(int index, int size) const {
    switch (wrapMode()) {
    case TextureWrapMode::Clamp: return std::clamp(index, 0, size - 1);
    case TextureWrapMode::Mirror: {
        int period = 2 * size;
        // C++ remainders keep the sign of the index, hence the added period. For size 4 the period
        // is 8: index 5 folds to 5 and reads 7 - 5 = 2, and index -1 folds to 7 and reads 0.
        int folded = ((index % period) + period) % period;
        return folded < size ? folded : period - 1 - folded;
    }
    case TextureWrapMode::Repeat: break;
    }
    return ((index % size) + size) % size;
}

Color Texture2D::getPixel(int x, int y) const {
    if (pixels_.empty()) return Color::clear();
    int column = wrapIndex(x, width_);
    int row = wrapIndex(y, height_);
    return pixels_[static_cast<std::size_t>(row) * width_ + column].toColor();
}

void Texture2D::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (format_ == TextureFormat::RGB24) color.a = 1.0f;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = Color32(color);
}

std::vector<Color> Texture2D::getPixels() const {
    std::vector<Color> colors;
    colors.reserve(pixels_.size());
    for (Color32 pixel : pixels_) colors.push_back(pixel.toColor());
    return colors;
}

bool Texture2D::setPixels(const std::vector<Color>& colors) {
    if (colors.size() != pixels_.size()) return false;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        Color color = colors[i];
        if (format_ == TextureFormat::RGB24) color.a = 1.0f;
        pixels_[i] = Color32(color);
    }
    return true;
}

bool Texture2D::readPixels(const RenderTexture& source, int x, int y, int width, int height, int destX, int destY) {
    // Both blocks are checked before any pixel is written, so a refused call leaves the texture
    // untouched.
    if (!blockInside(x, y, width, height, source.width(), source.height()) ||
        !blockInside(destX, destY, width, height, width_, height_)) {
        Log::error("readPixels: the block does not fit the source or this texture");
        return false;
    }
    std::vector<Color> block;
    if (!RenderSystem::current().backend().readPixels(source, x, y, width, height, block)) {
        Log::error("readPixels: the render texture holds no pixels");
        return false;
    }
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            setPixel(destX + column, destY + row, block[static_cast<std::size_t>(row) * width + column]);
    return true;
}

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
    static const std::shared_ptr<Texture2D> white = [] {
        auto texture = std::make_shared<Texture2D>(4, 4);
        texture->setName("white");
        // The 16 colours must match the 4 x 4 size, or setPixels would refuse them and leave the
        // texture transparent.
        texture->setPixels(std::vector<Color>(16, Color::white()));
        texture->apply();
        return texture;
    }();
    return white;
}

}  // namespace engine
