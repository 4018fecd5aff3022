#pragma once
// Marks its object as static level geometry, so a mesh combiner merges its meshes. Templates carry it on the
// drawn parts of walls and floors; code can call RenderSystem::markStatic instead.

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class StaticGeometry : public Behaviour {
public:
    void awake() override;

    ENGINE_REFLECT(StaticGeometry)
};

}  // namespace engine
