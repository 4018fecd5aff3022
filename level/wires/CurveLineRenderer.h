#pragma once
// The scene's wire mesh builder: a polyline with a surface normal per vertex, in the builder's local frame, shown
// as a ribbon mesh by the builder's own renderer. Adding vertices only marks the mesh stale; it is rebuilt once
// when read or at the next frame, so a wire of n vertices costs one rebuild, not n.

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "level/wires/WireBuilder.h"

namespace level {

class CurveLineRenderer : public WireBuilder {
public:
    CurveLineRenderer();

    float width = 1.0f;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> vertices_normal;  // parallel to vertices
    std::shared_ptr<engine::Mesh> mesh;

    ENGINE_REFLECT(CurveLineRenderer, width)

    // Takes the mesh filter's mesh (or gives the filter its own "Curve Line Mesh"), warns about main textures
    // that do not repeat, builds.
    void start() override;
    // Rebuilds, so changes made straight to the lists or the width show.
    void update() override;

    void AddVertex(engine::Vector3 vertex, engine::Vector3 normal) override;
    void ClearVertices() override;
    std::shared_ptr<const engine::Mesh> builtMesh() const override;

    // Builds the mesh from the vertices now.
    void rebuild() const;

private:
    mutable bool stale_ = true;
};

}  // namespace level
