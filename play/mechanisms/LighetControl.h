#pragma once
// The lamp: switched on it flickers lit, dark, lit, dark, lit (random steps of 0.01 to 0.1 s) and stays lit;
// switched off it goes dark at once. An unwired lamp is part of the static scenery: it is lit for good and silent.
// Its lit step shows the material held in offMaterial and its dark step onMaterial; the lamp templates are authored
// to that.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "play/mechanisms/Actuator.h"

namespace play {

class LighetControl : public Actuator {
public:
    // Lights named kGlowName within kGlowRadius whose range is above kGlowRange lose kGlowLoss of it at start.
    static constexpr const char* kGlowName = "Lighet1Glow";
    static constexpr float kGlowRadius = 7.5f;
    static constexpr float kGlowRange = 7.0f;
    static constexpr float kGlowLoss = 3.0f;
    static constexpr float kStepMin = 0.01f;
    static constexpr float kStepMax = 0.1f;

    engine::Ref<engine::GameObject> lightObject;  // optional
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Material> offMaterial;
    std::shared_ptr<engine::Material> onMaterial;
    engine::AudioClipRef Sound;
    engine::Ref<engine::AudioSource> audioSource;
    std::int32_t toggleCount = 0;

    ENGINE_REFLECT(LighetControl, lightObject, meshRenderer, offMaterial, onMaterial, Sound, audioSource, toggleCount)

    // Takes its own audio source, then its object data and the loader's wiring.
    void awake() override;
    // Dims the strong glow lights around it, once.
    void start() override;
    // Unwired: static, silent, then the flicker. On: the sound and the flicker. Off: the sound, pending steps
    // cancelled, dark.
    void OutputEvent() override;

    // The lit step: light shown, offMaterial; while toggleCount <= 1 the dark step follows after a random delay.
    // toggleCount grows by one.
    void Aktiv() override;
    // The dark step: light hidden, onMaterial; while toggleCount <= 3 the lit step follows after a random delay.
    void DeAktiv() override;

private:
    void sound();
    void showLight(bool shown);
};

}  // namespace play
