/*
 * Runs full-screen shader passes that read one render target and write another. Each pass binds
 * its destination, selects a program, binds its inputs to texture units, sets the uniforms and
 * draws one triangle over the viewport. Bloom chains several such passes through two half-size
 * scratch targets, while the others need a single draw. Source and destination have to be
 * different targets, because GL leaves reading a texture while drawing into it undefined.
 */
#include "engine/gl/EffectPass.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

#include "engine/gl/DrawResources.h"
#include "engine/gl/GlRenderTarget.h"
#include "engine/gl/GlResourceCache.h"
#include "engine/gl/ScratchTargets.h"
#include "engine/render/Bloom.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine::gl {

namespace {

// Switches off the state that a camera pass may have left on and that would reject or mix pixels
// of the triangle. Nothing is restored afterwards, so later drawing has to set what it needs.
void drawInto(const GlRenderTarget& destination, PixelRect area) {
    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer());
    glViewport(area.x, area.y, area.width, area.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
}

// The size of one pixel in texture coordinates: a target of 200 by 100 gives (0.005, 0.01).
Vector2 texel(const GlRenderTarget& target) {
    return {1.0f / static_cast<float>(target.width()), 1.0f / static_cast<float>(target.height())};
}

}  // namespace

// The unit stays active after the call, so a later glBindTexture without its own glActiveTexture
// would land on it.
void EffectPass::bindTexture(int unit, unsigned int texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

void EffectPass::copy(const GlRenderTarget& source, const GlRenderTarget& destination, PixelRect area) {
    drawInto(destination, area);
    GlProgram& program = resources_.copy();
    program.use();
    bindTexture(0, source.colorTexture());
    program.set("uSource", 0);
    resources_.drawFullScreen();
}

void EffectPass::imageEffect(const GlRenderTarget& source, const Material& material,
                             const GlRenderTarget& destination) {
    // The material's own mask wins over the global one. A property that is present but yields no
    // texture ends in the white mask, not in the global one.
    GLuint mask = cache_.texture(material.hasProperty("_MaskTex") ? material.getTexture("_MaskTex")
                                                                  : Shader::globalTexture("_MaskTex"));
    drawInto(destination, PixelRect::whole(destination.width(), destination.height()));
    GlProgram& program = resources_.imageEffect();
    program.use();
    bindTexture(0, source.colorTexture());
    bindTexture(1, mask ? mask : resources_.whiteTexture());
    program.set("uSource", 0);
    program.set("uMask", 1);
    program.set("uTexel", texel(source));
    program.set("uChroma", material.isKeywordEnabled("CHROMA") ? 1 : 0);
    program.set("uOffset", material.getFloat("_Offset"));
    program.set("uFishEye", material.getFloat("_FishEye"));
    // The mere presence of the property turns the vignette on, even when its amount is 0.
    program.set("uVignette", material.hasProperty("_VignetteAmount") ? 1 : 0);
    program.set("uVignetteColor", material.getColor("_VignetteColor"));
    program.set("uVignetteAmount", material.getFloat("_VignetteAmount"));
    program.set("uVignetteSoftness", material.getFloat("_VignetteSoftness"));
    resources_.drawFullScreen();
}

void EffectPass::bloom(const Bloom& settings, const GlRenderTarget& source, const GlRenderTarget& destination) {
    // Half size makes the blur cheaper and wider on screen. The lower bound of 1 covers sources
    // one pixel wide or high, where the division gives 0.
    int width = std::max(source.width() / 2, 1), height = std::max(source.height() / 2, 1);
    GlRenderTarget* ping = &scratch_.get(kFirstOwnSlot, width, height);
    GlRenderTarget* pong = &scratch_.get(kFirstOwnSlot + 1, width, height);

    drawInto(*ping, PixelRect::whole(width, height));
    GlProgram& bright = resources_.bloomBright();
    bright.use();
    bindTexture(0, source.colorTexture());
    bright.set("uSource", 0);
    bright.set("uThreshold", kBloomThreshold);
    bright.set("uKnee", std::clamp(settings.softKnee(), 0.0f, 1.0f));
    resources_.drawFullScreen();

    // Each horizontal and vertical round of the nine-tap blur spreads the glow by about two texels.
    int rounds = std::clamp(static_cast<int>(std::lround(settings.radius() * 0.5f)), 1, 8);
    GlProgram& blur = resources_.bloomBlur();
    blur.use();
    blur.set("uSource", 0);
    Vector2 step = texel(*ping);
    for (int round = 0; round < rounds * 2; ++round) {
        drawInto(*pong, PixelRect::whole(width, height));
        bindTexture(0, ping->colorTexture());
        blur.set("uStep", round % 2 == 0 ? Vector2(step.x, 0.0f) : Vector2(0.0f, step.y));
        resources_.drawFullScreen();
        // After the swap ping is the target just written, so the next draw reads the newest
        // result, and after the loop ping holds the finished glow.
        std::swap(ping, pong);
    }

    drawInto(destination, PixelRect::whole(destination.width(), destination.height()));
    GlProgram& combine = resources_.bloomCombine();
    combine.use();
    bindTexture(0, source.colorTexture());
    bindTexture(1, ping->colorTexture());
    combine.set("uSource", 0);
    combine.set("uBloom", 1);
    combine.set("uIntensity", std::max(settings.intensity(), 0.0f));
    resources_.drawFullScreen();
}

// The texel size comes from the source that is sampled, not from the area drawn to, which may
// differ in size.
void EffectPass::antiAliasing(const GlRenderTarget& source, const GlRenderTarget& destination, PixelRect area) {
    drawInto(destination, area);
    GlProgram& program = resources_.antiAliasing();
    program.use();
    bindTexture(0, source.colorTexture());
    program.set("uSource", 0);
    program.set("uTexel", texel(source));
    resources_.drawFullScreen();
}

}  // namespace engine::gl
