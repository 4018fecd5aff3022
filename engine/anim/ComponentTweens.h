#pragma once
// Tweens of material parameters and interface fades, run by the tween system of the component's runtime. Each ends
// silently when its component's object is destroyed, and is killed by TweenSystem::kill(component).

#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/math/Color.h"

namespace engine {
class CanvasGroup;
class Component;
class Graphic;

class Material;

// A named float or colour of a material; `owner` (the renderer or effect holding it) bounds the tween's life.
Tween tweenMaterialFloat(Component& owner, std::shared_ptr<Material> material, std::string name, float to,
                         float duration);
Tween tweenMaterialColor(Component& owner, std::shared_ptr<Material> material, std::string name, Color to,
                         float duration);
Tween tweenAlpha(CanvasGroup& group, float to, float duration);
// The colour of an image or text.
Tween tweenColor(Graphic& graphic, Color to, float duration);

}  // namespace engine
