#pragma once
// The built-in shapes, each a new mesh named after its shape, with normals and uvs:
//   Cube      1 x 1 x 1 centred on the origin, four vertices per face
//   Quad      1 x 1 in the XY plane, facing -Z (seen from a camera in front of it looking along +Z)
//   Plane     10 x 10 in the XZ plane, facing +Y, 10 x 10 cells
//   Sphere    radius 0.5
//   Capsule   radius 0.5, 2 high along Y
//   Cylinder  radius 0.5, 2 high along Y, with caps

#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Cube, Quad, Plane, Sphere, Capsule, Cylinder };

class PrimitiveMesh {
public:
    static std::shared_ptr<Mesh> create(PrimitiveType type);
    // The shape named "Cube", "Quad", ... (as the meshes are named); nothing for another name.
    static std::optional<PrimitiveType> fromName(std::string_view name);
};

}  // namespace engine
