#pragma once
// The GLSL 3.30 sources of the backend's programs.

#include <string>

namespace engine::gl::shaders {

// Meshes with materials: forward lighting, fog, the dissolve and the portal view.
std::string surfaceVertex();
std::string surfaceFragment();
// Geometry with per-vertex colours (ribbons, billboards, debug shapes), fogged.
std::string coloredVertex();
std::string coloredFragment();
// One triangle covering the viewport, with texture coordinates 0..1 over it.
std::string fullScreenVertex();
std::string copyFragment();
// The material-driven full-screen effect: chromatic aberration with fish-eye, vignette.
std::string imageEffectFragment();
std::string bloomBrightFragment();
std::string bloomBlurFragment();
std::string bloomCombineFragment();
std::string antiAliasingFragment();
// The interface: screen-pixel triangles, textured and tinted per vertex, clipped by a soft mask.
std::string interfaceVertex();
std::string interfaceFragment();

}  // namespace engine::gl::shaders
