/*
 * Builds copies of a template's drawn parts under a given parent. Both public functions first have
 * copyObject make the bare child with its name, scale and pose, then add the renderer for their
 * kind of part and fill it from the source, which stays unchanged.
 */
#include "level/parts/PartCopy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshFilter.h"

namespace level {

namespace {

engine::GameObject& copyObject(const engine::Component& part, engine::Transform& parent, engine::Vector3 position,
                               engine::Quaternion rotation) {
    engine::GameObject& copy = parent.gameObject().scene().createObject(part.name(), &parent);
    // Only the local scale is carried over, so a scaled parent also scales the copy.
    copy.transform().setLocalScale(part.transform().localScale());
    copy.transform().setPositionAndRotation(position, rotation);
    return copy;
}

}  // namespace

engine::MeshRenderer& copyMeshPart(const engine::MeshRenderer& part, engine::Transform& parent,
                                   engine::Vector3 position, engine::Quaternion rotation) {
    engine::GameObject& copy = copyObject(part, parent, position, rotation);
    // A part without a mesh filter still gets its renderer, but no mesh.
    if (const auto* filter = part.getComponent<engine::MeshFilter>())
        copy.addComponent<engine::MeshFilter>().setMesh(filter->mesh());
    auto& renderer = copy.addComponent<engine::MeshRenderer>();
    renderer.setSharedMaterials(part.sharedMaterials());
    return renderer;
}

engine::LineRenderer& copyLinePart(const engine::LineRenderer& part, engine::Transform& parent,
                                   engine::Vector3 position, engine::Quaternion rotation) {
    engine::GameObject& copy = copyObject(part, parent, position, rotation);
    auto& line = copy.addComponent<engine::LineRenderer>();
    line.setSharedMaterials(part.sharedMaterials());
    line.setPositions(part.positions());
    line.setStartColor(part.startColor());
    line.setEndColor(part.endColor());
    line.setStartWidth(part.startWidth());
    line.setEndWidth(part.endWidth());
    // Goes with the points copied above: they are plain coordinates, and this flag tells whether
    // they are read in the world or in the copy's own frame.
    line.setUseWorldSpace(part.useWorldSpace());
    return line;
}

}  // namespace level
