#pragma once
// A laser beam, shot straight ahead every physics step. It passes the player, kill volumes, triggers, "Expropriation"
// zones and see-through receivers, stops at the first other surface, feeds the receivers it reaches, and goes on as
// a child beam out of the partner of a linked portal or out of a redirect cube ("CubeLaser"). A chain holds at most
// twelve beams. Disabling or destroying a beam ends its chain and releases its receivers.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "play/sources/LaserResiverController.h"

namespace play {

class Portal;

class Laser : public engine::Behaviour {
public:
    // A receiver this beam feeds.
    struct Resiver {
        engine::Ref<engine::Collider> Collider;
        engine::Ref<play::LaserResiverController> LaserResiverController;
    };

    static constexpr float kLength = 400.0f;
    // The deepest beam that still makes a child, so a chain holds ids 0 to 11.
    static constexpr int kLastParentId = 10;

    engine::Ref<engine::Transform> Spark;  // the impact spark
    engine::Ref<engine::LineRenderer> LR;  // point 0 at the beam's start, 1 where it stops
    std::uint32_t LayerMask = engine::PhysicsSettings::kAllLayers;
    int id = 0;  // depth in the chain
    engine::Ref<Laser> Child;
    engine::Ref<engine::Transform> targetTransformOther;  // the exit the child leaves from
    engine::Ref<engine::Transform> targetTransform;       // the portal the child was made through
    std::vector<Resiver> Resivers;
    std::vector<engine::RaycastHit> LastHits;
    engine::Ref<engine::ParticleSystem> StartParticle;  // played when a redirect cube starts this beam
    engine::Ref<engine::Collider> CubeLaser;            // the redirect cube this beam feeds

    // A child is a copy of these: the lists, the child and the targets start empty.
    ENGINE_REFLECT(Laser, Spark, LR, LayerMask, id, StartParticle)

    void awake() override;
    void fixedUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    // True when the beam stops at the hit, which then becomes the line's end.
    bool ProcessingHit(const engine::RaycastHit& hit);

    // Hits equal in point, normal, distance and collider.
    static bool SameHit(const engine::RaycastHit& a, const engine::RaycastHit& b);

private:
    void shoot();
    void loseReceivers(const std::vector<engine::RaycastHit>& hits);
    // Joins the receiver of this collider unless this beam feeds it already.
    void feed(engine::Collider& collider);
    void release();
    // Handles one portal hit; the step ends after it.
    void throughPortal(const engine::RaycastHit& hit);
    // Handles one carried-body hit; the step ends after it.
    void atCarriedBody(const engine::RaycastHit& hit);
    // A new beam one deeper at the pose, or nullptr.
    Laser* makeChild(engine::Vector3 position, engine::Quaternion rotation);
    void placeChild(engine::Vector3 position, engine::Quaternion rotation);
    // Destroys the whole chain below this beam.
    void destroyChild();
    void showSpark(bool shown);
    void sparkAt(engine::Vector3 point);

    // The exit surface a child made through a portal starts on; its own ray does not see it.
    engine::Ref<engine::GameObject> leftThrough_;
};

}  // namespace play
