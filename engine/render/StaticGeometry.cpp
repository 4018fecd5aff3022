/*
 * Marks the component's object as static with the render system on awake.
 */
#include "engine/render/StaticGeometry.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void StaticGeometry::awake() { runtime().system<RenderSystem>().markStatic(gameObject()); }

}  // namespace engine
