#pragma once
// The full-screen effect of the player camera: chromatic aberration with glitch and fish-eye, and the vignette. Each
// picture is copied through pass 1 of its material, whose shader reads the texture "_MaskTex", the values
// "_Offset", "_FishEye", "_VignetteColor", "_VignetteAmount", "_VignetteSoftness" and the keyword "CHROMA".

#include <memory>

#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace play {

class MobilePostProcessing : public engine::ImageEffect {
public:
    // The shader of the material made when the scene gives none.
    static constexpr const char* kShaderName = "MobilePostProcessing";
    static constexpr int kPass = 1;

    std::shared_ptr<engine::Texture2D> BlurMask;  // the mask; a plain white texture when there is none
    bool ChromaticAberration = false;
    float Offset = 0;
    float FishEyeDistortion = 0;  // edited in -1..1
    float GlitchAmount = 0;       // edited in 0..1
    bool Vignette = false;
    engine::Color VignetteColor{0, 0, 0, 1};
    float VignetteAmount = 0;          // edited in 0..1
    float VignetteSoftness = 0.0001f;  // edited in 0.001..1
    std::shared_ptr<engine::Material> material;
    float t = 0;  // glitch clock
    float a = 0;  // glitch amplitude

    ENGINE_REFLECT(MobilePostProcessing, BlurMask, ChromaticAberration, Offset, FishEyeDistortion, GlitchAmount,
                   Vignette, VignetteColor, VignetteAmount, VignetteSoftness, material)

    // Makes the material when the scene gave none.
    void awake() override;
    // Sets the global "_MaskTex" to the mask.
    void start() override;
    // Sets the material's parameters for this picture and copies it through pass 1.
    void onRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

    // The material's parameters for a picture drawn `secondsSinceStartup` seconds (real time) after start-up. Without
    // chromatic aberration the keyword goes off and offset and fish-eye keep their last values; without the vignette
    // its amount is 1 and its softness 0.999 whatever the fields hold.
    void updateMaterial(float secondsSinceStartup);
};

}  // namespace play
