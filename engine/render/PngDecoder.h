#pragma once
// Decodes PNG bytes (content textures) into an RGBA32 texture, rows turned so that row 0 is the bottom as textures
// keep them. Anything that is not a complete PNG image is refused with an error text.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture2D.h"

namespace engine {

struct PngDecodeResult {
    std::shared_ptr<Texture2D> texture;  // set on success
    std::string error;                   // set on failure: what is wrong with the bytes
    bool ok() const { return texture != nullptr; }
};

class PngDecoder {
public:
    // The texture named textureName, or an error when the bytes do not start with the PNG signature or do not
    // decode (truncated, corrupt, an unsupported variant).
    static PngDecodeResult decode(std::string_view bytes, std::string textureName);
};

}  // namespace engine
