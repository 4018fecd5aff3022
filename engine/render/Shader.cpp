/*
 * Passes global texture reads and writes to the current runtime's render system, so Shader itself
 * stores nothing.
 */
#include "engine/render/Shader.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void Shader::setGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    RenderSystem::current().setGlobalTexture(name, std::move(texture));
}

std::shared_ptr<Texture> Shader::globalTexture(std::string_view name) {
    return RenderSystem::current().globalTexture(name);
}

}  // namespace engine
