/*
 * Turns the effect's fields into shader parameters and draws the picture with them. They are
 * computed again before each copy, so values changed by the opening vignette or by the player's
 * death show in the next picture.
 */
#include "play/atmosphere/MobilePostProcessing.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"

namespace play {

void MobilePostProcessing::awake() {
    if (!material) material = std::make_shared<engine::Material>(kShaderName);
}

void MobilePostProcessing::start() {
    // Read once here, so a BlurMask assigned later does not reach the shader by itself.
    engine::RenderSystem::current().setGlobalTexture("_MaskTex",
                                                     BlurMask ? BlurMask : engine::Texture2D::whiteTexture());
}

void MobilePostProcessing::onRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
    updateMaterial(runtime().clock().unscaledTime());
    engine::Graphics::blit(source, destination, material.get(), kPass);
}

void MobilePostProcessing::updateMaterial(float secondsSinceStartup) {
    if (!material) return;
    if (ChromaticAberration) {
        material->enableKeyword("CHROMA");
        float offset = Offset * 10.0f;
        if (GlitchAmount > 0) {
            // A wobble of three beating sines, cubed so that it mostly rests and now and then jolts.
            t = secondsSinceStartup;
            a = (1.0f + std::sin(t * 6.0f)) * (0.25f * std::sin(t * 16.0f) + 0.5f) *
                (0.25f * std::sin(t * 19.0f) + 0.5f) * (0.25f * std::sin(t * 27.0f) + 0.5f);
            // At t = 0, a is 1 * 0.5 * 0.5 * 0.5 = 0.125, which adds about 0.39 * GlitchAmount.
            // The bound a = 2 * 0.75 * 0.75 * 0.75, about 0.84, would add about 120 *
            // GlitchAmount.
            offset += GlitchAmount * a * a * a * 200.0f;
        }
        material->setFloat("_Offset", offset);
        material->setFloat("_FishEye", FishEyeDistortion * 0.1f);
    } else {
        material->disableKeyword("CHROMA");
    }
    if (Vignette) {
        material->setColor("_VignetteColor", VignetteColor);
        material->setFloat("_VignetteAmount", 1.0f - VignetteAmount);
        // Amount 0.25 and softness 0.5 give the shader 0.75 and 0.25.
        material->setFloat("_VignetteSoftness", 1.0f - VignetteSoftness - VignetteAmount);
    } else {
        material->setFloat("_VignetteAmount", 1.0f);
        material->setFloat("_VignetteSoftness", 0.999f);
    }
}

}  // namespace play
