#pragma once
// Draws the mesh of its object's mesh filter with its materials (one per submesh; extra ones draw the mesh
// again).

#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    // The mesh of the object's mesh filter, or null when there is no filter or no mesh.
    const Mesh* mesh() const;
    // The mesh's box moved into world space; an empty box at the object's position without a mesh.
    Bounds bounds() const override;

    ENGINE_REFLECT_DERIVED(MeshRenderer, Renderer)
};

}  // namespace engine
