/*
 * Moves the stairs with one shared slider that fixedUpdate advances while stop is true. Aktiv and
 * DeAktiv only set the direction and that flag, so a switch midway turns the flight round from
 * where it stands.
 */
#include "play/mechanisms/LestnisaControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "play/mechanisms/PlayOnce.h"

namespace play {

void LestnisaControl::awake() {
    if (!audioSource) audioSource = gameObject().getComponent<engine::AudioSource>();
    Actuator::awake();
}

void LestnisaControl::setMotion(bool extending) {
    aktivInfo = extending;
    stop = true;
}

void LestnisaControl::fixedUpdate() {
    if (!stop) return;
    if (aktivInfo) {
        SliderFloat += speed;
        if (SliderFloat > 1.0f) {
            SliderFloat = 1.0f;
            stop = false;
        }
    } else {
        SliderFloat -= speed;
        if (SliderFloat < 0.0f) {
            SliderFloat = 0.0f;
            stop = false;
            playOnce(audioSource.get(), audioEnd);
        }
    }
    // Runs also in the step that clears stop, so the stairs are placed for the clamped end value.
    for (_stairs& stair : stairs) moveStair(stair);
}

void LestnisaControl::moveStair(_stairs& stair) {
    // A slider of 0.5 gives p = 1.95: a stair with max_pos 1.3 is held at 1.3, one with 2.6 stands
    // at 1.95.
    float p = std::clamp(SliderFloat, 0.0f, 1.0f) * kReach;
    // A stair that stops moving (out at its reach, or back in below it) sounds once.
    const bool atReach = p >= stair.max_pos;
    const bool moves = atReach != aktivInfo;
    if (stair.move && !moves) playOnce(audioSource.get(), audioEnd);
    stair.move = moves;
    if (atReach) p = stair.max_pos;
    if (stair.position) stair.position->setLocalPosition({0.0f, stair.y, p});
}

}  // namespace play
