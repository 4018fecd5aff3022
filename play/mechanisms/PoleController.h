#pragma once
// The barrier field: while on, the field (its line and two box colliders, one of which stops portals) stands and
// the flaps at both ends turn out; while off, the field is hidden and the flaps fold in. Once wired it stretches
// itself back to the nearest wall cell behind it.

#include <array>

#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "play/mechanisms/Actuator.h"

namespace play {

class PoleController : public Actuator {
public:
    static constexpr engine::Vector3 kFlap1Out{0.0f, 25.0f, -90.5f};
    static constexpr engine::Vector3 kFlap2Out{0.0f, -25.0f, 90.0f};
    static constexpr engine::Vector3 kFlap1In{0.0f, 0.0f, -90.5f};
    static constexpr engine::Vector3 kFlap2In{0.0f, 0.0f, 90.0f};
    // The fit: the ray starts kRayBack behind the pole and reaches kReach; the far marker sits kBorderInset in
    // front of the wall, and the line ends kLineInset in front of the pole and of the wall.
    static constexpr float kRayBack = 0.2f;
    static constexpr float kReach = 200.0f;
    static constexpr float kBorderInset = 0.135f;
    static constexpr float kLineInset = 0.2f;

    engine::Ref<engine::LineRenderer> LR;
    engine::Ref<engine::BoxCollider> Collider;
    engine::Ref<engine::BoxCollider> ColliderPortalNormalize;
    engine::Ref<engine::Transform> EndBorder;
    float Speed = 1.0f;
    engine::Ref<engine::Transform> DoorBound1;
    engine::Ref<engine::Transform> DoorBound2;
    engine::Ref<engine::Transform> DoorBoundEnd1;
    engine::Ref<engine::Transform> DoorBoundEnd2;

    ENGINE_REFLECT(PoleController, LR, Collider, ColliderPortalNormalize, EndBorder, ObjDataSave, Speed, DoorBound1,
                   DoorBound2, DoorBoundEnd1, DoorBoundEnd2)

    // Joins the sources, evaluates once, then fits the field.
    void EventSignature() override;
    void Aktiv() override { raise(true); }
    void DeAktiv() override { raise(false); }

    // Casts back along -forward against layer "SectorChild"; on a hit at distance d the far marker and the line
    // end move to the wall and both colliders reach back by d. Without a wall within reach nothing changes.
    void GenerationFinish();

private:
    void raise(bool on);

    std::array<engine::Tween, 4> flaps_;
};

}  // namespace play
