/*
 * Holds triangle data and the Bullet tree built over it, and hands the physics world scaled views
 * of that tree. setMesh checks the input, builds a complete new Mesh and swaps it in, so a
 * rejected call leaves the current one untouched. Views share ownership of their Mesh, so the old
 * one lives on until the last shape made from it is gone.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"

namespace engine {

// Members are destroyed in reverse order: the tree goes before the triangle view it reads, and
// that view before the vectors it points into.
struct MeshCollider::Mesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;  // views into the two vectors above
    std::unique_ptr<btBvhTriangleMeshShape> shape;          // nullptr without triangles
};

namespace {

// A scaled view of a mesh's tree that keeps the mesh alive as long as the world uses the shape.
class ScaledMesh : public btScaledBvhTriangleMeshShape {
public:
    ScaledMesh(btBvhTriangleMeshShape* shape, const btVector3& scale, std::shared_ptr<const void> owner)
        : btScaledBvhTriangleMeshShape(shape, scale), owner_(std::move(owner)) {}

private:
    std::shared_ptr<const void> owner_;
};

}  // namespace

MeshCollider::MeshCollider() : mesh_(std::make_shared<Mesh>()) {}

MeshCollider::~MeshCollider() = default;

bool MeshCollider::setMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    if (indices.size() % 3 != 0) {
        Log::error("MeshCollider: the triangle index count " + std::to_string(indices.size()) +
                   " is not a multiple of 3");
        return false;
    }
    // With 4 vertices the valid indices are 0 to 3; the sign is tested first because the cast
    // would turn -1 into a huge number.
    for (int index : indices)
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            Log::error("MeshCollider: triangle index " + std::to_string(index) + " is outside the " +
                       std::to_string(vertices.size()) + " vertices");
            return false;
        }
    auto mesh = std::make_shared<Mesh>();
    // The vectors reach their final place before Bullet takes raw pointers to their data.
    mesh->vertices = std::move(vertices);
    mesh->indices = std::move(indices);
    if (!mesh->indices.empty()) {
        static_assert(sizeof(Vector3) == 3 * sizeof(btScalar), "vertices are read as packed btScalar triples");
        mesh->triangles = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh->indices.size() / 3), mesh->indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(mesh->vertices.size()), reinterpret_cast<btScalar*>(mesh->vertices.data()),
            static_cast<int>(sizeof(Vector3)));
        mesh->shape = std::make_unique<btBvhTriangleMeshShape>(mesh->triangles.get(), true);
    }
    mesh_ = std::move(mesh);
    geometryChanged();
    return true;
}

const std::vector<Vector3>& MeshCollider::vertices() const { return mesh_->vertices; }

const std::vector<int>& MeshCollider::indices() const { return mesh_->indices; }

std::unique_ptr<btCollisionShape> MeshCollider::createShape(Vector3 scale) const {
    if (!mesh_->shape) return nullptr;
    // Mirrored objects have negative scale components; the shape takes their size without the
    // mirroring.
    btVector3 size(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    return std::make_unique<ScaledMesh>(mesh_->shape.get(), size, mesh_);
}

}  // namespace engine
