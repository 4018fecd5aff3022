#pragma once
// Fades and gates a whole branch of an interface: everything below multiplies in its alpha, and stops taking
// clicks or pointer hits when it is not interactable or does not block raycasts. Groups above it count too,
// up to one that ignores its parent groups.

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float alpha() const { return alpha_; }
    // Limited to [0, 1].
    void setAlpha(float alpha);

    ENGINE_REFLECT(CanvasGroup, (alpha, setAlpha), interactable, blocksRaycasts, ignoreParentGroups)

    // The combined effect of the enabled groups at and above object.
    static float alphaOf(const GameObject& object);
    static bool interactableOf(const GameObject& object);
    static bool blocksRaycastsOf(const GameObject& object);

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
