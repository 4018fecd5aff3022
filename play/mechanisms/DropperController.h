#pragma once
// The cube dropper: while on it drops the cube it holds (the hatch flaps open, the cube falls free with a push
// along the dropper's forward, scaled by how far that points along gravity) and its lamp is lit; while off its lamp
// is dark and the cube stays held. Every respawn of the cube puts it back in the dropper, held, and the dropper
// evaluates again, so one that is on drops it at once.

#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "play/carrying/CubeTransperent.h"
#include "play/mechanisms/Actuator.h"

namespace play {

class DropperController : public Actuator {
public:
    // The flaps' open pose (local Euler) and how long they stay open.
    static constexpr engine::Vector3 kFlapsOpen{0.0f, 55.0f, 0.0f};
    static constexpr float kOpenSeconds = 0.5f;

    engine::Ref<CubeTransperent> cubeTransparency;  // the held cube
    engine::Ref<engine::Collider> boxCollider;      // the hatch
    engine::Ref<engine::MeshRenderer> meshRendererLighet;
    std::shared_ptr<engine::Material> activeMaterial;
    std::shared_ptr<engine::Material> inactiveMaterial;
    std::vector<engine::Ref<engine::Transform>> animatedBones;  // the flaps
    float maxDropSpeed = 5.0f;
    float rotationSpeed = 1.0f;  // seconds of a flap motion

    ENGINE_REFLECT(DropperController, cubeTransparency, boxCollider, meshRendererLighet, activeMaterial,
                   inactiveMaterial, animatedBones, maxDropSpeed, rotationSpeed)

    // Joins its cube's respawn event, then takes its object data and joins the loader's wiring.
    void awake() override;
    void onDestroy() override;

    // Drops the cube when it is held: flaps open, the cube falls free with its push, the hatch opens; the flaps
    // close and the hatch shuts again kOpenSeconds later.
    void SpawnCube();
    // The cube came back into the dropper: it is held again and the dropper evaluates.
    void OnCubeSpawned();

    // The push a dropped cube gets: forward x maxDropSpeed x (dot(forward, unit gravity) + 1) / 2; no gravity
    // counts as a dot of 0.
    static engine::Vector3 dropImpulse(engine::Vector3 forward, engine::Vector3 gravity, float maxDropSpeed);

protected:
    // Drop, then the lamp lit.
    void Aktiv() override;
    // The lamp dark; the cube stays.
    void DeAktiv() override;

private:
    engine::Coroutine closeHatch();
    void turnFlaps(engine::Vector3 euler);

    engine::Event<>::Handle spawned_ = 0;
};

}  // namespace play
