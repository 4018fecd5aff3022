#pragma once
// Decodes PNG bytes (content textures) into an RGBA32 texture, rows turned so that row 0 is the bottom as textures
// keep them. Anything that is not a complete PNG image is refused with an error text.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PngDecoder {
public:
    // The texture named textureName, or a failure saying why when the bytes do not start with the PNG signature or
    // do not decode (truncated, corrupt, an unsupported variant).
    static Result<std::shared_ptr<Texture2D>> decode(std::string_view bytes, std::string textureName);
};

}  // namespace engine
