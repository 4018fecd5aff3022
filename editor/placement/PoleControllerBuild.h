#pragma once
// A barrier field in the editor, as a ghost or placed: the field runs from its emitter backwards to the first
// sector face behind it. On the ghost the first overlap box is stretched over the whole field every frame, so
// the field's length must be free; on the placed object the box collider is fitted once.

#include <optional>

#include "editor/placement/BuildingPreview.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/LineRenderer.h"

namespace editor {

class PoleControllerBuild : public engine::Behaviour {
public:
    // The field starts this far behind the emitter; its end marker sits a little in front of the face.
    static constexpr float kEmitterOffset = 0.2f;
    static constexpr float kEndMarkerInset = 0.065f;
    static constexpr float kReach = 200.0f;

    engine::Ref<engine::LineRenderer> LR;
    engine::Ref<engine::BoxCollider> Collider;
    engine::Ref<engine::Transform> EndBorder;
    engine::Ref<editor::BuildingPreview> BuildingPreview;  // only on the ghost
    engine::Vector3 transform_trigger;
    engine::Vector3 scale_trigger;

    ENGINE_REFLECT(PoleControllerBuild, LR, Collider, EndBorder, BuildingPreview)

    void start() override;
    void update() override;

private:
    // Casts the field's ray, places the end marker and the line; the hit distance, or nothing without a hit.
    std::optional<float> reachFace();
};

}  // namespace editor
