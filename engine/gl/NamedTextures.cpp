/*
 * Looks pictures up by name, decoding and uploading a PNG on the first request and answering later
 * ones from the map. Failures are remembered as well, as entries without a picture. Returned
 * pointers stay good while this object lives, since entries are not erased and growth of the map
 * does not move them.
 */
#include "engine/gl/NamedTextures.h"

#include <algorithm>
#include <vector>

#include <stb_image.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine::gl {

const NamedTextures::Picture* NamedTextures::find(const std::string& name) {
    auto known = pictures_.find(name);
    if (known != pictures_.end()) return known->second ? &*known->second : nullptr;
    // Creates the empty entry before loading, so a failed load leaves it behind and the next call
    // returns null without reading the file again.
    std::optional<Picture>& slot = pictures_[name];
    auto file = resources::Resources::find(name, ".png");
    auto bytes = file ? resources::Resources::readFile(*file) : std::nullopt;
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = bytes
                                ? stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes->data()),
                                                        static_cast<int>(bytes->size()), &width, &height, &channels, 4)
                                : nullptr;
    if (!pixels) {
        Log::warning("Interface picture '" + name + "' not found: no readable " + name + ".png");
        return nullptr;
    }
    // The file starts at the top row; textures start at the bottom.
    std::vector<unsigned char> bottomUp(static_cast<std::size_t>(width) * height * 4);
    std::size_t stride = static_cast<std::size_t>(width) * 4;
    // With height 3, file row 0 lands in row 2 and row 1 stays in the middle.
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels + static_cast<std::size_t>(row) * stride, stride,
                    bottomUp.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * stride));
    stbi_image_free(pixels);
    slot = Picture{std::make_unique<GlTexture>(), width, height};
    slot->texture->uploadPixels(width, height, bottomUp.data());
    return &*slot;
}

}  // namespace engine::gl
