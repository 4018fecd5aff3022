#pragma once
// Drawing calls for full-screen effects, sent to the current runtime's drawing backend.

namespace engine {

class Material;
class RenderTexture;

class Graphics {
public:
    // Copies source into destination (the screen when null) through shader pass `pass` of material, or
    // straight when material is null. A destination is created when it is not.
    static void blit(const RenderTexture& source, RenderTexture* destination, const Material* material = nullptr,
                     int pass = 0);
};

}  // namespace engine
