#pragma once
// Full-screen passes: straight copies, the material-driven image effect of a blit, and the camera's bloom
// and edge smoothing.
//
// The image effect reads the material's parameters: with the keyword "CHROMA", the colour channels split
// apart by "_Offset" source pixels towards the edges (scaled by the red of "_MaskTex", the material's or
// else the global one) and the picture bends by "_FishEye"; with "_VignetteAmount" set, the picture fades
// into "_VignetteColor" from the distance "_VignetteAmount" to the distance "_VignetteSoftness" from the
// centre (distances in picture widths; the two edges may come in either order, so amount 1 and softness
// 0.999 keep the whole picture and amount 0 with softness -1 covers it). Every pass of such a material runs
// this one effect.
//
// Bloom: pixels brighter than kBloomThreshold (softened below it by the soft knee) are blurred at half size
// over about `radius` texels and added back times the intensity.

#include "engine/gl/PixelRect.h"

namespace engine {
class Bloom;
class Material;
}  // namespace engine

namespace engine::gl {

class DrawResources;
class GlRenderTarget;
class GlResourceCache;
class ScratchTargets;

class EffectPass {
public:
    static constexpr float kBloomThreshold = 0.8f;

    EffectPass(DrawResources& resources, GlResourceCache& cache, ScratchTargets& scratch)
        : resources_(resources), cache_(cache), scratch_(scratch) {}

    // Copies source into the area of destination, scaled to fit.
    void copy(const GlRenderTarget& source, const GlRenderTarget& destination, PixelRect area);
    // source through material's image effect into all of destination.
    void imageEffect(const GlRenderTarget& source, const Material& material, const GlRenderTarget& destination);
    // source with its glow into all of destination (the same size).
    void bloom(const Bloom& settings, const GlRenderTarget& source, const GlRenderTarget& destination);
    // source with its edges smoothed into the area of destination.
    void antiAliasing(const GlRenderTarget& source, const GlRenderTarget& destination, PixelRect area);

    // Scratch slots 0 and 1 belong to the caller; these passes use the ones from here on.
    static constexpr std::size_t kFirstOwnSlot = 2;

private:
    void bindTexture(int unit, unsigned int texture);

    DrawResources& resources_;
    GlResourceCache& cache_;
    ScratchTargets& scratch_;
};

}  // namespace engine::gl
