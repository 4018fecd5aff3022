#pragma once
// A texture of pixels kept in memory. Pixels are stored as bytes per channel, as the format holds them, so a
// colour read back is the one the texture keeps (RGB24 has no alpha: it reads 1). apply() marks the pixels
// for upload to the drawing backend.

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture;

enum class TextureFormat { RGBA32, RGB24 };

class Texture2D : public Texture {
public:
    // width x height pixels (negative sizes count as 0), all transparent black (opaque black in RGB24).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    int width() const override { return width_; }
    int height() const override { return height_; }
    TextureFormat format() const { return format_; }

    // The pixel at (x, y) from the bottom-left; coordinates outside the grid follow the wrap mode. An empty
    // texture reads transparent black.
    Color getPixel(int x, int y) const;
    // Sets one pixel; coordinates outside the grid are ignored.
    void setPixel(int x, int y, Color color);
    // All pixels row by row from the bottom-left.
    std::vector<Color> getPixels() const;
    // Replaces all pixels (row by row from the bottom-left). Returns false, changing nothing, when the count
    // is not width x height.
    bool setPixels(const std::vector<Color>& colors);
    const std::vector<Color32>& pixels32() const { return pixels_; }

    // Hands the pixels to the drawing backend (until then it draws the previous ones).
    void apply() { touch(); }

    // Copies the width x height block at (x, y) of a render texture's contents into this texture at (destX,
    // destY), through the current runtime's drawing backend. Returns false, changing nothing, when the
    // render texture holds no pixels or either block lies outside its texture.
    bool readPixels(const RenderTexture& source, int x, int y, int width, int height, int destX, int destY);

    // A shared 4 x 4 opaque white texture (the stand-in where a texture is missing).
    static std::shared_ptr<Texture2D> whiteTexture();

private:
    int wrapIndex(int index, int size) const;

    int width_;
    int height_;
    TextureFormat format_;
    std::vector<Color32> pixels_;
};

}  // namespace engine
