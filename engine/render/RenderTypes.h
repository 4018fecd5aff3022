#pragma once

namespace engine {

// Registers the render components for templates, scenes and clones (Camera, MeshFilter, MeshRenderer,
// LineRenderer, Light, ParticleSystem, Bloom, AntiAliasing, MeshCombiner) and the loaders of their assets:
// meshes ("Primitives/Cube", "Primitives/Quad", ... by PrimitiveMesh name), materials (MaterialFile) and textures
// ("<name>.png"). Called once by the app at start; calling it again changes nothing but forgets loaded assets.
void registerRenderTypes();

}  // namespace engine
