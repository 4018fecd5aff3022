/*
 * Keeps the render system's list of lights in step with this light's enabled state.
 */
#include "engine/render/Light.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Light::onEnable() { runtime().system<RenderSystem>().add(*this); }

void Light::onDisable() { runtime().system<RenderSystem>().remove(*this); }

}  // namespace engine
