#pragma once
// A floor button pressed by objects lying on it, or a lever or post button pressed by the player. Objects whose
// name is in tegsColision press it while they touch its trigger volume; the player's interaction calls Aktiv and
// DeAktiv. It switches on at the first press and, once released, follows the release rule of its time-out.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "play/sources/SignalSource.h"

namespace play {

class LeverButton : public SignalSource {
public:
    std::shared_ptr<engine::Material> MaterialAktiv;
    std::shared_ptr<engine::Material> MaterialDeAktiv;
    engine::Ref<engine::MeshRenderer> Mesh;  // the lit part
    bool AktivButton = false;                // on
    float SpeedDOT = 1.0f;                   // seconds of the press motion
    engine::Vector3 AktivPos;                // local pose of the moving part when pressed
    engine::Vector3 AktivRot;                // (Euler degrees)
    engine::Vector3 DeAktivPos;              // and when released
    engine::Vector3 DeAktivRot;
    engine::Ref<engine::Transform> MoveBone;               // the moving part
    engine::AudioClipRef audioClip;                        // press and switch-off sound
    std::vector<std::string> tegsColision;                 // names of the objects that press it
    std::vector<engine::Ref<engine::Collider>> Colliders;  // the colliders pressing it now

    ENGINE_REFLECT(LeverButton, Imput, MaterialAktiv, MaterialDeAktiv, Mesh, AktivButton, SpeedDOT, AktivPos, AktivRot,
                   DeAktivPos, DeAktivRot, MoveBone, audioClip, audioTimer, tegsColision, TimeChet, TimerAktiv, ShetTik)

    // An object of a pressing name stops any countdown, presses the part down and switches on unless on.
    void onTriggerEnter(engine::Collider& other) override;
    // When the last pressing object has left, the button is released.
    void onTriggerExit(engine::Collider& other) override;

    // Press: on, lit, pressed pose, press sound, node true with its event and blue links.
    void Aktiv();
    // Release: back to the released pose, then the release rule.
    void DeAktiv();
    // Switch-off: off, unlit, released pose, sound, node false with its event and orange links.
    void DeAktivTime() override;

private:
    bool presses(const engine::Collider& other) const;
    void moveTo(engine::Vector3 position, engine::Vector3 euler);

    engine::Tween moveRotation_;
    engine::Tween movePosition_;
};

}  // namespace play
