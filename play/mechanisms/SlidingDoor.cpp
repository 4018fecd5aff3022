/*
 * Each move of the door replaces up to three running tweens per leaf: position, collider size and
 * collider centre. A leaf without a transform or a collider skips that part.
 */
#include "play/mechanisms/SlidingDoor.h"

#include "engine/anim/TransformTweens.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/GameObject.h"
#include "play/mechanisms/PlayOnce.h"

namespace play {

void SlidingDoor::awake() {
    takeAudioSource();
    Actuator::awake();
}

void SlidingDoor::takeAudioSource() {
    if (!audioSource) audioSource = gameObject().getComponent<engine::AudioSource>();
}

void SlidingDoor::slide(bool open) {
    slideLeaf(0, Boon1.get(), door1.get(), open ? EndPosBoon1 : StartPosBoon1, open);
    slideLeaf(1, Boon2.get(), door2.get(), open ? EndPosBoon2 : StartPosBoon2, open);
    playOnce(audioSource.get(), clip);
}

void SlidingDoor::slideLeaf(std::size_t leaf, engine::Transform* boon, engine::BoxCollider* collider,
                            engine::Vector3 to, bool open) {
    // Old tweens must end first, or two would write the same property and pull the leaf both ways.
    for (engine::Tween& motion : motions_[leaf]) motion.kill();
    if (boon) motions_[leaf][0] = engine::tweenLocalPosition(*boon, to, Speed);
    if (!collider) return;
    auto& tweens = engine::TweenSystem::of(runtime());
    motions_[leaf][1] = tweens.to<engine::Vector3>(
        collider, [collider] { return collider->size(); }, [collider](engine::Vector3 v) { collider->setSize(v); },
        open ? kOpenSize : kShutSize, Speed);
    // The centre has to move with the size: along x the box spans 0 to 2 when shut (1.0 ± 1.0) and
    // 0.15 to 0.85 when open (0.5 ± 0.35).
    motions_[leaf][2] = tweens.to<engine::Vector3>(
        collider, [collider] { return collider->center(); }, [collider](engine::Vector3 v) { collider->setCenter(v); },
        open ? kOpenCenter : kShutCenter, Speed);
}

}  // namespace play
