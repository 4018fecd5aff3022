/*
 * Passes full-screen copies to the current backend, first calling create on any destination
 * texture so it is ready to be written.
 */
#include "engine/render/Graphics.h"

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void Graphics::blit(const RenderTexture& source, RenderTexture* destination, const Material* material, int pass) {
    if (destination) destination->create();
    RenderSystem::current().backend().blit(source, destination, material, pass);
}

}  // namespace engine
