#pragma once
// Shader-wide values of the current runtime: textures every material can sample by name, as the
// full-screen effects read them.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;

class Shader {
public:
    // Sets (or with null, clears) the global texture of that name.
    static void setGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
    // The global texture of that name, or null.
    static std::shared_ptr<Texture> globalTexture(std::string_view name);
};

}  // namespace engine
