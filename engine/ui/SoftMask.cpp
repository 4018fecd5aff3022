/*
 * Works out how visible an object or point is under soft masks, and whether a point can hit what
 * they cover. The static queries walk from the object up its parents and combine the active masks,
 * multiplying opacities or requiring each rectangle to hold the point; with no mask they give 1
 * and true.
 */
#include "engine/ui/SoftMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class Visit>
void forEachMask(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (SoftMask* mask : t->gameObject().getComponents<SoftMask>())
            if (mask->isActiveAndEnabled()) visit(*mask);
}

}  // namespace

float SoftMask::opacity() const {
    return math::clamp01(channelWeights.x + channelWeights.y + channelWeights.z + channelWeights.w);
}

bool SoftMask::contains(Vector2 screenPoint) const {
    auto* rect = getComponent<RectTransform>();
    // A mask without a RectTransform contains no point, so while active it makes allContain false
    // for its whole branch.
    return rect && rect->contains(screenPoint);
}

float SoftMask::visibilityAt(Vector2 screenPoint) const {
    if (!contains(screenPoint)) return 0.0f;
    float edgeFactor = 1.0f;
    // The nearest edge sets the fade, in screen pixels: 4 pixels inside with softness 10 gives
    // 0.4. Zero softness skips the division.
    if (softness > 0.0f) {
        Rect r = getComponent<RectTransform>()->screenRect();
        float inside = std::min(
            {screenPoint.x - r.xMin(), r.xMax() - screenPoint.x, screenPoint.y - r.yMin(), r.yMax() - screenPoint.y});
        edgeFactor = math::clamp01(inside / softness);
    }
    return opacity() * edgeFactor;
}

float SoftMask::opacityOf(const GameObject& object) {
    float result = 1.0f;
    forEachMask(object, [&](const SoftMask& m) { result *= m.opacity(); });
    return result;
}

bool SoftMask::allContain(const GameObject& object, Vector2 screenPoint) {
    bool result = true;
    forEachMask(object, [&](const SoftMask& m) { result = result && m.contains(screenPoint); });
    return result;
}

}  // namespace engine
