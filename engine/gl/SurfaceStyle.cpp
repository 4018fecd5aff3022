/*
 * Derives drawing settings from a material's shader name, queue and properties, starting from the
 * defaults and overriding what the material specifies.
 */
#include "engine/gl/SurfaceStyle.h"

#include <array>

#include "engine/render/Material.h"

namespace engine::gl {

namespace {

constexpr std::string_view kHighlightShader = "Custom/Selection";
constexpr std::array<std::string_view, 5> kUnlitFamilies{"Unlit/", "UI/", "Sprites/", "Particles/", "Skybox/"};

// The highlight shader must match in full, the families by prefix; any other name counts as lit.
bool unlit(std::string_view shader) {
    if (shader == kHighlightShader) return true;
    for (std::string_view family : kUnlitFamilies)
        if (shader.starts_with(family)) return true;
    return false;
}

}  // namespace

SurfaceStyle SurfaceStyle::of(const Material* material) {
    SurfaceStyle style;
    if (!material) return style;
    const std::string& shader = material->shaderName();
    style.portalView = material->hasProperty("_CutofColor");
    style.lit = !style.portalView && !unlit(shader);
    // The bound is exclusive: queue 2500 is still opaque, 2501 is blended.
    style.transparent = material->renderQueue() > kTransparentAbove;
    std::string_view tintName = shader == kHighlightShader ? "_Color0" : "_Color";
    if (material->hasProperty(tintName)) style.tint = material->getColor(tintName);
    // Has to follow the tint assignment, which replaces all four channels and would overwrite this
    // alpha.
    if (shader == kHighlightShader && material->hasProperty("_Opacity")) style.tint.a = material->getFloat("_Opacity");
    if (style.portalView) style.closedImage = material->getFloat("_CutofColor");
    style.dissolve = material->getFloat("_Cutoff");
    return style;
}

}  // namespace engine::gl
