/*
 * Fits a barrier field between its emitter and the first sector face behind it. Both start and
 * update measure the distance through reachFace, which also moves the end marker and the line.
 * With a ghost, start saves the first overlap box and update rebuilds that box from the saved
 * copy; without one, start adjusts the collider once and update does nothing.
 */
#include "editor/placement/PoleControllerBuild.h"

#include "editor/placement/EditorLayers.h"
#include "engine/physics/Physics.h"

namespace editor {

std::optional<float> PoleControllerBuild::reachFace() {
    const engine::Transform& emitter = transform();
    const engine::Vector3 forward = emitter.forward();
    const engine::Vector3 origin = emitter.position() - forward * kEmitterOffset;
    engine::RaycastHit hit;
    // The mask lets only the sector child layer stop the ray, so objects on other layers do not
    // shorten the field.
    if (!engine::Physics::raycast(origin, -forward, hit, kReach, EditorLayers::mask(EditorLayers::kSectorChild)))
        return std::nullopt;
    // The marker ends up 0.2 - 0.065 = 0.135 units from the face, on the emitter's side.
    if (engine::Transform* end = EndBorder.get())
        end->setPosition(hit.point + forward * kEmitterOffset - forward * kEndMarkerInset);
    if (engine::LineRenderer* line = LR.get()) {
        if (line->positionCount() < 2) line->setPositionCount(2);
        line->setPosition(0, origin);
        line->setPosition(1, hit.point + forward * kEmitterOffset);
    }
    return hit.distance;
}

void PoleControllerBuild::start() {
    if (editor::BuildingPreview* ghost = BuildingPreview.get()) {
        if (!ghost->triggers.empty()) {
            // Saved unstretched, because update adds the length to this copy; adding it to the
            // live box would make it grow every frame.
            transform_trigger = ghost->triggers.front().transform_trigger;
            scale_trigger = ghost->triggers.front().scale_trigger;
        }
        return;
    }
    const std::optional<float> d = reachFace();
    engine::BoxCollider* box = Collider.get();
    if (!d || !box) return;
    // The field's collider reaches from the emitter to the face, as in play.
    engine::Vector3 centre = box->center();
    engine::Vector3 size = box->size();
    centre.z -= *d / 2.0f;
    size.z -= *d;
    box->setCenter(centre);
    box->setSize(size);
}

void PoleControllerBuild::update() {
    editor::BuildingPreview* ghost = BuildingPreview.get();
    if (!ghost) return;
    const std::optional<float> d = reachFace();
    // Tested after reachFace, so the marker and line still follow the ghost when it has no overlap
    // box.
    if (!d || ghost->triggers.empty()) return;
    editor::BuildingPreview::trigger_param& box = ghost->triggers.front();
    // With d = 4 the centre moves back by 2.1 and the depth grows by 4.
    box.transform_trigger = transform_trigger + engine::Vector3(0.0f, 0.0f, -*d / 2.0f - 0.1f);
    box.scale_trigger = scale_trigger + engine::Vector3(0.0f, 0.0f, *d);
}

}  // namespace editor
