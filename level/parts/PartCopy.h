#pragma once
// Copies of an object's drawn parts (a link's wire, end marker and straight line are copies of parts the object's
// template holds hidden). A copy is a new, shown child of `parent` at a world pose, named like the part, with the
// part's local scale, mesh and materials (and, for a line, its points, colours and widths).

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace level {

engine::MeshRenderer& copyMeshPart(const engine::MeshRenderer& part, engine::Transform& parent,
                                   engine::Vector3 position, engine::Quaternion rotation);

engine::LineRenderer& copyLinePart(const engine::LineRenderer& part, engine::Transform& parent,
                                   engine::Vector3 position, engine::Quaternion rotation);

}  // namespace level
