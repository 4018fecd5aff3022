/*
 * Switches the wall's tag at once and lets a coroutine turn its segments wave by wave. Each
 * evaluation stops the running sequence and starts a new one over all waves, so a switch midway
 * still sends the flagged segments to the new rotation.
 */
#include "play/mechanisms/SecretPanel.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "play/mechanisms/PlayOnce.h"
#include "play/player/FirstPersonControllerPlay.h"

namespace play {

void SecretPanel::awake() {
    if (!audioSource) audioSource = gameObject().getComponent<engine::AudioSource>();
    SignalMechanism::awake();
}

void SecretPanel::EventSignature() {
    SignalMechanism::EventSignature();
    OutputEvent();
}

void SecretPanel::OutputEvent() {
    stopCoroutine(Sequence);
    if (isOn()) {
        gameObject().setTag("SectorChildWhite");
        // Set before the sequence starts, because setColliders reads it during the waves.
        Aktiv = true;
        Sequence = startCoroutine(Move(White));
        return;
    }
    gameObject().setTag("Untagged");
    closePortals();
    Aktiv = false;
    Sequence = startCoroutine(Move(Black));
}

void SecretPanel::closePortals() {
    const engine::Transform& wall = transform();
    const engine::Vector3 center = wall.position() + wall.right() * TransformTrigger.x +
                                   wall.up() * TransformTrigger.y + wall.forward() * TransformTrigger.z;
    const FirstPersonControllerPlay* player = FirstPersonControllerPlay::firstPersonControllerNew.get();
    const float size = player ? player->Size : 1.0f;
    // The box shrinks with the player's Size: a width of 4 at Size 2 reaches 1 to each side of the
    // centre.
    const engine::Vector3 halfExtents = ScaleTrigger * 0.5f / size;
    for (engine::Collider* collider :
         engine::Physics::overlapBox(center, halfExtents, wall.rotation(), static_cast<std::uint32_t>(layerMask))) {
        // The object hidden is the parent of the collider found; a collider without a parent is
        // left alone.
        engine::Transform* parent = collider->transform().parent();
        if (parent) parent->gameObject().setActive(false);
    }
}

std::vector<int> SecretPanel::wave(int w) {
    std::vector<int> segments;
    // The row is k / 4 and the column k % 4, so wave 2 holds 2, 5 and 8, and wave 6 only 15.
    for (int k = 0; k < kSegments; ++k)
        if (k / kSide + k % kSide == w) segments.push_back(k);
    return segments;
}

bool SecretPanel::flagged(int segment) const {
    if (!ObjDataSave) return false;
    const std::vector<std::int32_t>& states = ObjDataSave->SecretPanel.SecretPanels;
    // A segment beyond the end of the saved states counts as not flagged, and the second bound
    // lets callers index SecretSigments without a test of their own.
    return static_cast<std::size_t>(segment) < states.size() && states[static_cast<std::size_t>(segment)] == 1 &&
           static_cast<std::size_t>(segment) < SecretSigments.size();
}

void SecretPanel::setColliders(int w) {
    for (int k : wave(w))
        if (flagged(k) && SecretSigments[static_cast<std::size_t>(k)].Collider)
            SecretSigments[static_cast<std::size_t>(k)].Collider->setEnabled(!Aktiv);
}

engine::Coroutine SecretPanel::Move(engine::Vector3 target) {
    const engine::Quaternion rotation = engine::Quaternion::euler(target);
    for (int w = 0; w < kWaves; ++w) {
        playOnce(audioSource.get(), audioTimer);
        if (w > 0) setColliders(w - 1);
        for (int k : wave(w)) {
            if (!flagged(k)) continue;
            const auto index = static_cast<std::size_t>(k);
            // An interrupted sequence may have left this segment turning the other way.
            turns_[index].kill();
            if (SecretSigments[index].Transform)
                turns_[index] = engine::tweenLocalRotation(*SecretSigments[index].Transform, rotation, Speed);
        }
        // With Speed 1 the waves start at 0, 0.5 and so on up to 3 seconds, and the last colliders
        // switch at 3.5.
        co_await engine::WaitForSeconds{Speed * 0.5f};
    }
    // The loop switches the colliders of the wave before the current one, which leaves the last
    // wave for here.
    setColliders(kWaves - 1);
}

}  // namespace play
