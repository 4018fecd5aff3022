/*
 * Starts tweens of material, canvas group and graphic values on the tween system of the
 * component's runtime. Each function passes that system an owner, a getter, a setter, a target and
 * a duration; no start value is passed, as the getter gives access to the current one.
 */
#include "engine/anim/ComponentTweens.h"

#include "engine/anim/TweenSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The runtime is reached through the component's object and its scene, so the component must
// already belong to both.
TweenSystem& systemOf(Component& component) { return TweenSystem::of(component.gameObject().scene().runtime()); }

}  // namespace

Tween tweenMaterialFloat(Component& owner, std::shared_ptr<Material> material, std::string name, float to,
                         float duration) {
    // Captured by value because the closures outlast this call: the shared pointer keeps the
    // material alive as long as they exist, and the name is their own copy.
    return systemOf(owner).to<float>(
        &owner, [material, name] { return material->getFloat(name); },
        [material, name](float v) { material->setFloat(name, v); }, to, duration);
}

Tween tweenMaterialColor(Component& owner, std::shared_ptr<Material> material, std::string name, Color to,
                         float duration) {
    return systemOf(owner).to<Color>(
        &owner, [material, name] { return material->getColor(name); },
        [material, name](Color c) { material->setColor(name, c); }, to, duration);
}

Tween tweenAlpha(CanvasGroup& group, float to, float duration) {
    // A bare pointer, unlike the material tweens: the closures do not keep the group alive, and
    // the group itself is the owner.
    CanvasGroup* g = &group;
    return systemOf(group).to<float>(
        g, [g] { return g->alpha(); }, [g](float a) { g->setAlpha(a); }, to, duration);
}

Tween tweenColor(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    return systemOf(graphic).to<Color>(
        g, [g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration);
}

}  // namespace engine
