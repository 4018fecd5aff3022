#pragma once
// The scene's shared wire mesh builder as the mechanism data uses it: placed at a wire's frame, fed the wire's
// vertices with their surface normals, it holds the ribbon mesh they make. The ribbon builder derives from it.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace level {

class WireBuilder : public engine::Behaviour {
public:
    // The builder that woke last; absent when it was destroyed or none woke.
    static engine::Ref<WireBuilder> curveLineRenderer;

    // A builder that overrides awake calls this one.
    void awake() override { curveLineRenderer = this; }

    // Appends a vertex (in the builder's local frame) with its surface normal and rebuilds the mesh.
    virtual void AddVertex(engine::Vector3 vertex, engine::Vector3 normal) = 0;
    // Drops every vertex; the mesh becomes empty.
    virtual void ClearVertices() = 0;
    // The mesh built from the vertices, in the builder's local frame; null when there is none.
    virtual std::shared_ptr<const engine::Mesh> builtMesh() const = 0;
};

}  // namespace level
