#pragma once
// Retractable stairs: while on (or unwired) the slider runs up by `speed` each physics step and the stairs move out
// together, each stopping at its own reach; while off the slider runs down and they move back in. A stair that
// comes to rest plays the end sound, and so does the fully retracted flight.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "play/mechanisms/Actuator.h"

namespace play {

class LestnisaControl : public Actuator {
public:
    // The reach of the fully extended flight along the stairs' local z.
    static constexpr float kReach = 3.9f;

    struct _stairs {
        bool move = false;  // moving now
        engine::Ref<engine::Transform> position;
        float max_pos = 0.0f;  // its reach along local z
        float y = 0.0f;        // its local height
        ENGINE_REFLECT(_stairs, move, position, max_pos, y)
    };

    engine::AudioClipRef audioEnd;
    float SliderFloat = 0.0f;  // 0 retracted, 1 extended
    float speed = 0.01f;       // slider change per physics step
    bool aktivInfo = false;    // extending
    std::vector<_stairs> stairs;
    bool stop = false;  // moving
    engine::Ref<engine::AudioSource> audioSource;

    ENGINE_REFLECT(LestnisaControl, audioEnd, SliderFloat, speed, aktivInfo, stairs, stop, audioSource, ObjDataSave)

    // Takes its own audio source, then its object data and the loader's wiring.
    void awake() override;
    // One step of the motion while moving.
    void fixedUpdate() override;

    // Extend / retract from where the flight stands.
    void Aktiv() override { setMotion(true); }
    void DeAktiv() override { setMotion(false); }

private:
    void setMotion(bool extending);
    void moveStair(_stairs& stair);
};

}  // namespace play
