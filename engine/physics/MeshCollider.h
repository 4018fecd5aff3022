#pragma once
// A triangle mesh in the object's frame, scaled with the object. Rays hit its triangles from both sides.
// A mesh is never part of a dynamic body's solid shape: on a dynamic body it follows the body like a
// kinematic collider, without adding mass.

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    // Takes the vertices and triangles (three indices each). Returns false, logs an error and keeps the old
    // mesh when the index count is not a multiple of 3 or an index is outside the vertices.
    bool setMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& vertices() const;
    const std::vector<int>& indices() const;

    // The triangles come from code (a mesh built at run time); a template sets the collider's own values.
    ENGINE_REFLECT_DERIVED(MeshCollider, Collider)

private:
    struct Mesh;

    std::unique_ptr<btCollisionShape> createShape(Vector3 scale) const override;

    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
