#pragma once
// The flip-panel wall of 4 by 4 segments: while on it takes portals (tag "SectorChildWhite") and its flagged
// segments turn to White; switched off it closes the portals standing on it, refuses portals and turns them to
// Black. Segments turn in seven diagonal waves from the bottom left, Speed / 2 apart; a segment's collider follows
// one wave later (off while the wall takes portals, so shots reach the wall behind).

#include <array>
#include <cstdint>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "play/mechanisms/SignalMechanism.h"

namespace play {

class SecretPanel : public SignalMechanism {
public:
    static constexpr int kSide = 4;
    static constexpr int kSegments = kSide * kSide;
    static constexpr int kWaves = 2 * kSide - 1;

    struct SecretSigment {
        engine::Ref<engine::Transform> Transform;
        engine::Ref<engine::Collider> Collider;
        ENGINE_REFLECT(SecretSigment, Transform, Collider)
    };

    bool Aktiv = false;
    float Speed = 1.0f;
    engine::Vector3 White;                      // local Euler rotation of a flagged segment while on
    engine::Vector3 Black;                      // and while off
    engine::CoroutineHandle Sequence;           // the running motion sequence
    std::vector<SecretSigment> SecretSigments;  // 16, in grid order (row by row from the bottom left)
    engine::Vector3 ScaleTrigger;               // the portal-closing box: size
    engine::Vector3 TransformTrigger;           // and offset along right, up, forward
    std::int32_t layerMask = 0;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipRef audioTimer;  // played at every wave

    ENGINE_REFLECT(SecretPanel, Aktiv, Speed, White, Black, SecretSigments, ScaleTrigger, TransformTrigger, layerMask,
                   audioSource, audioTimer)

    // Takes its own audio source, then its object data and the loader's wiring.
    void awake() override;
    // Joins the sources, then evaluates once.
    void EventSignature() override;
    // Stops a running sequence; on takes portals and turns to White; off closes the portals on the wall and turns to
    // Black.
    void OutputEvent() override;

    // The wave sequence toward the local Euler rotation `target`.
    engine::Coroutine Move(engine::Vector3 target);

    // The segments of wave w (row + column = w), in grid order.
    static std::vector<int> wave(int w);

private:
    bool flagged(int segment) const;
    void setColliders(int w);
    void closePortals();

    std::array<engine::Tween, kSegments> turns_;
};

}  // namespace play
