#pragma once
// Interface pictures named by resource: "<name>.png" below the resource root, loaded on first use and kept.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/gl/GlTexture.h"

namespace engine::gl {

class NamedTextures {
public:
    struct Picture {
        std::unique_ptr<GlTexture> texture;
        int width = 0;
        int height = 0;
    };

    // The picture of name; null when there is no such file or it is not a picture (said once in the log).
    const Picture* find(const std::string& name);

private:
    std::unordered_map<std::string, std::optional<Picture>> pictures_;
};

}  // namespace engine::gl
