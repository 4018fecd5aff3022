/*
 * Answers what alpha, interactability and raycast blocking apply to an object by walking from it
 * towards the root and folding in each enabled group met. Nothing is cached, so a changed group
 * counts from the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// Calls visit for each enabled group from object upward, stopping after a group that ignores its parents.
template <class Visit>
void forEachGroup(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject().getComponents<CanvasGroup>()) {
            // A disabled group neither contributes nor ends the walk, even if it ignores its
            // parents.
            if (!group->isActiveAndEnabled()) continue;
            visit(*group);
            stop = stop || group->ignoreParentGroups;
        }
        // Tested after the inner loop, so other groups on the same object still count.
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::setAlpha(float alpha) { alpha_ = math::clamp01(alpha); }

float CanvasGroup::alphaOf(const GameObject& object) {
    float alpha = 1.0f;
    // Two nested groups at 0.5 give 0.25; without groups the result stays 1.
    forEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::interactableOf(const GameObject& object) {
    bool result = true;
    forEachGroup(object, [&](const CanvasGroup& g) { result = result && g.interactable; });
    return result;
}

bool CanvasGroup::blocksRaycastsOf(const GameObject& object) {
    bool result = true;
    forEachGroup(object, [&](const CanvasGroup& g) { result = result && g.blocksRaycasts; });
    return result;
}

}  // namespace engine
