#pragma once
// A sliding double door: two leaves that slide between their shut and open local positions over `Speed` seconds,
// each with a box collider that narrows as the leaf slides away, so the passage opens with it. Every open or shut
// plays `clip` once, also when the door already stands there.

#include <array>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "play/mechanisms/Actuator.h"

namespace play {

class SlidingDoor : public Actuator {
public:
    // A leaf's collider while the door is open and shut.
    static constexpr engine::Vector3 kOpenSize{0.7f, 0.2f, 3.4f};
    static constexpr engine::Vector3 kOpenCenter{0.5f, 0.0f, 0.0f};
    static constexpr engine::Vector3 kShutSize{2.0f, 0.2f, 3.4f};
    static constexpr engine::Vector3 kShutCenter{1.0f, 0.0f, 0.0f};

    float Speed = 1.0f;
    engine::Ref<engine::Transform> Boon1;
    engine::Ref<engine::BoxCollider> door1;
    engine::Vector3 StartPosBoon1;
    engine::Vector3 EndPosBoon1;
    engine::Ref<engine::Transform> Boon2;
    engine::Ref<engine::BoxCollider> door2;
    engine::Vector3 StartPosBoon2;
    engine::Vector3 EndPosBoon2;
    engine::AudioClipRef clip;
    engine::Ref<engine::AudioSource> audioSource;

    ENGINE_REFLECT(SlidingDoor, Speed, Boon1, door1, StartPosBoon1, EndPosBoon1, Boon2, door2, StartPosBoon2,
                   EndPosBoon2, clip, audioSource)

    // Takes the audio source of its own object, then its object data and the loader's wiring.
    void awake() override;

protected:
    void takeAudioSource();
    // Slides both leaves open or shut; a motion under way is replaced.
    void slide(bool open);

private:
    void slideLeaf(std::size_t leaf, engine::Transform* boon, engine::BoxCollider* collider, engine::Vector3 to,
                   bool open);

    std::array<std::array<engine::Tween, 3>, 2> motions_;  // per leaf: position, collider size, collider centre
};

}  // namespace play
