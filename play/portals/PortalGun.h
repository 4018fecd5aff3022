#pragma once
// The gun the player holds: shoots the blue and the red portal onto wall cells tagged "SectorChildWhite" through
// the placement fitter, shows the fire buttons while it aims at such a cell, and refuses shots (with sound, the
// cancel animation and a decal) elsewhere, inside the lock time of the last shot, or inside an "Expropriation"
// zone, whose entry and exit also close both portals.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "play/portals/Portal.h"
#include "play/portals/PortalTerasform.h"

namespace play {

class PortalGun : public engine::Behaviour {
public:
    static constexpr int kPortalCount = 100;
    static constexpr float kRayLength = 250.0f;
    // A placed portal stands this far off its wall, in front of the wall's surface.
    static constexpr float kWallOffset = 0.018f;

    // Every portal of the scene by its id; the gun enters its two, the portal frames open theirs.
    static std::array<engine::Ref<Portal>, kPortalCount> PortalS;
    // The portal whose surface this is: a surface is named with its portal's id. nullptr when the name is no id
    // of the table or that entry is empty.
    static Portal* PortalOfSurface(const engine::GameObject& surface);

    bool PortlaSpawnBlock = false;
    std::shared_ptr<engine::Material> PortalLasAktivOrange;
    std::shared_ptr<engine::Material> PortalLasAktivBlue;
    engine::Ref<engine::MeshRenderer> PortalLasAktiv;
    engine::Ref<engine::ParticleSystem> DekalBlue;
    engine::Ref<engine::ParticleSystem> ShotBlue;
    engine::Ref<engine::ParticleSystem> DekalOrange;
    engine::Ref<engine::ParticleSystem> ShotOrange;
    engine::InputAction BluePortal{"BluePortal", engine::InputAction::Type::Button};
    engine::InputAction RedPortal{"RedPortal", engine::InputAction::Type::Button};
    engine::Ref<Portal> red;
    engine::Ref<Portal> blue;
    engine::Ref<engine::GameObject> redButton;
    engine::Ref<engine::GameObject> blueButton;
    engine::RaycastHit hit;
    std::uint32_t mask = engine::PhysicsSettings::kDefaultRaycastLayers;
    engine::Ref<engine::Animator> PortalGunAnimator;
    std::shared_ptr<const engine::AnimationClip> animationShot;
    std::shared_ptr<const engine::AnimationClip> animationDeletePortals;
    engine::AudioClipRef audioClipShot;
    engine::AudioClipRef audioClipCansel;
    engine::Ref<play::PortalTerasform> PortalTerasform;
    std::vector<engine::Ref<engine::Collider>> poolColliderExpropriation;

    ENGINE_REFLECT(PortalGun, PortalLasAktivOrange, PortalLasAktivBlue, PortalLasAktiv, DekalBlue, ShotBlue,
                   DekalOrange, ShotOrange, red, blue, redButton, blueButton, mask, PortalGunAnimator, audioClipShot,
                   audioClipCansel, PortalTerasform)

    // Lengths of the gun's clips when its animator came without a controller.
    static constexpr float kShotClipLength = 0.5f;
    static constexpr float kDeleteClipLength = 0.6f;

    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    // The aim indicator: shows the fire buttons while the view centre rests on a cell that takes portals.
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void PortalBlue();
    void PortalRed();
    void errorSpawn(engine::ParticleSystem* decal);
    engine::Coroutine AnimatorShot();
    engine::Coroutine AnimatorDeletePortals();

    // The fitter's rotation on a floor or ceiling takes the gun's yaw, snapped to a quarter turn (halves to even).
    static engine::Quaternion FloorYaw(engine::Quaternion fitter, float gunYawDegrees);

private:
    struct Colour {
        engine::Ref<Portal>& portal;
        engine::Ref<engine::ParticleSystem>& shot;
        engine::Ref<engine::ParticleSystem>& decal;
        std::shared_ptr<engine::Material>& indicator;
    };
    void shoot(const Colour& colour);
    bool aim();
    void showButtons(bool shown);
    void pruneZones();
    void zoneChanged();
    void playOnce(const engine::AudioClipRef& clip);
    bool flag(const char* name) const;
    void setFlag(const char* name, bool value);

    engine::Event<engine::InputAction&>::Handle blueHandle_ = 0;
    engine::Event<engine::InputAction&>::Handle redHandle_ = 0;
};

}  // namespace play
