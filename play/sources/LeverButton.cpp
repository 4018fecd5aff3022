/*
 * Switches a signal on while accepted colliders stand in its trigger. Enter and exit keep
 * Colliders, the list of what presses now: an entry turns an off lever on through Aktiv, and the
 * last exit goes through DeAktiv to release. DeAktivTime does the actual switching off.
 */
#include "play/sources/LeverButton.h"

#include <algorithm>

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

namespace play {

// Compares the object's whole name, so a partial match does not press.
bool LeverButton::presses(const engine::Collider& other) const {
    const std::string& name = other.gameObject().name();
    return std::find(tegsColision.begin(), tegsColision.end(), name) != tegsColision.end();
}

void LeverButton::moveTo(engine::Vector3 position, engine::Vector3 euler) {
    if (!MoveBone) return;
    // A new motion replaces the one under way, so two tweens never pull the part at once.
    moveRotation_.kill();
    movePosition_.kill();
    moveRotation_ = engine::tweenLocalRotation(*MoveBone, engine::Quaternion::euler(euler), SpeedDOT);
    movePosition_ = engine::tweenLocalPosition(*MoveBone, position, SpeedDOT);
}

void LeverButton::onTriggerEnter(engine::Collider& other) {
    if (!presses(other)) return;
    // Cancels a countdown. DeAktiv leaves AktivButton set, so a press during the countdown skips
    // Aktiv and neither replays the clip nor publishes again.
    TimerAktiv = false;
    moveTo(AktivPos, AktivRot);
    engine::Ref<engine::Collider> pressing(&other);
    // Listed once however often it enters, so the list counts distinct colliders.
    if (std::find(Colliders.begin(), Colliders.end(), pressing) == Colliders.end()) Colliders.push_back(pressing);
    if (!AktivButton) Aktiv();
}

void LeverButton::onTriggerExit(engine::Collider& other) {
    if (!presses(other)) return;
    engine::Ref<engine::Collider> leaving(&other);
    // Destroyed colliders read as absent and go with it.
    std::erase_if(Colliders, [&](const engine::Ref<engine::Collider>& c) { return !c || c == leaving; });
    if (Colliders.empty()) DeAktiv();
}

void LeverButton::Aktiv() {
    AktivButton = true;
    if (Mesh) Mesh->setSharedMaterial(MaterialAktiv);
    moveTo(AktivPos, AktivRot);
    playOnce(audioClip);
    publish(true, true);
}

void LeverButton::DeAktiv() {
    moveTo(DeAktivPos, DeAktivRot);
    release();
}

void LeverButton::DeAktivTime() {
    TimerAktiv = false;
    AktivButton = false;
    moveTo(DeAktivPos, DeAktivRot);
    if (Mesh) Mesh->setSharedMaterial(MaterialDeAktiv);
    playOnce(audioClip);
    publish(false, true);
}

}  // namespace play
