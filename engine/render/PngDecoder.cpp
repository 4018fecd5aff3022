/*
 * Turns PNG bytes held in memory into a Texture2D through stb_image. The signature and size are
 * checked first, then the pixels are unpacked as four 8-bit channels, converted to Color with the
 * bottom row first and given to a new texture. Whatever fails on the way comes back as a failure
 * text instead of a texture.
 */
#include "engine/render/PngDecoder.h"

#include <climits>
#include <cstdint>
#include <vector>

#include <stb_image.h>

namespace engine {

namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr int kChannels = 4;

using Decoded = Result<std::shared_ptr<Texture2D>>;

}  // namespace

Decoded PngDecoder::decode(std::string_view bytes, std::string textureName) {
    if (!bytes.starts_with(kSignature)) return Decoded::failure("not a PNG file");
    // stb_image takes the length as an int, so a larger size would be mangled by the cast below.
    if (bytes.size() > INT_MAX) return Decoded::failure("file too large");
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, &channels, kChannels),
        &stbi_image_free);
    if (!pixels) return Decoded::failure(std::string("PNG does not decode: ") + stbi_failure_reason());

    std::vector<Color> colors;
    colors.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The file's first row is the top one.
    for (int row = height - 1; row >= 0; --row) {
        // The cast comes first so that the whole offset is computed in size_t rather than int.
        const stbi_uc* pixel = pixels.get() + static_cast<std::size_t>(row) * width * kChannels;
        for (int x = 0; x < width; ++x, pixel += kChannels)
            colors.push_back(Color32(pixel[0], pixel[1], pixel[2], pixel[3]).toColor());
    }
    auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32);
    texture->setName(std::move(textureName));
    texture->setPixels(colors);
    texture->apply();
    return Decoded::success(std::move(texture));
}

}  // namespace engine
