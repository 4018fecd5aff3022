#pragma once
// Holds the mesh its object's mesh renderer draws.

#include <memory>

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    // The mesh, or null when none is set.
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    ENGINE_REFLECT(MeshFilter, (mesh, setMesh))

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
