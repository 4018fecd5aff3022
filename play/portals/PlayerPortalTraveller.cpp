/*
 * Adapts the player's controller to the interface the portals use, looking the controller up on
 * its own object for each call and storing nothing here. The queries read straight from it, while
 * Cross moves it and rewrites its velocities and prediction in one go.
 */
#include "play/portals/PlayerPortalTraveller.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "play/portals/PortalPassage.h"

namespace play {

// The result is dereferenced unchecked, so the controller must sit on the same object.
FirstPersonControllerPlay& PlayerPortalTraveller::body() const {
    return *gameObject().getComponent<FirstPersonControllerPlay>();
}

PortalTraveller::ColliderList& PlayerPortalTraveller::IgnoredFor(int portalId) {
    std::vector<FirstPersonControllerPlay::Colliders>& lists = body().IgnoredColliders;
    const auto found = std::find_if(lists.begin(), lists.end(), [&](const FirstPersonControllerPlay::Colliders& entry) {
        return entry.IDPortal == portalId;
    });
    if (found != lists.end()) return found->IgnoredCollidersPortal;
    // Adding an entry can move the others in memory, so a reference returned for one portal must
    // not be used after asking for a new id.
    lists.push_back({portalId, {}});
    return lists.back().IgnoredCollidersPortal;
}

float PlayerPortalTraveller::Size() const { return body().Size; }

engine::Vector3 PlayerPortalTraveller::PositionPrediction() const { return body().PositionPrediction; }

engine::Vector3 PlayerPortalTraveller::GravityVector() const { return body().Gravity; }

engine::Collider* PlayerPortalTraveller::CarriedCollider() const {
    const FirstPersonControllerPlay& b = body();
    return b.Interactions ? b.Interactions->GrabCollider.get() : nullptr;
}

void PlayerPortalTraveller::Cross(const PortalPassage& passage, engine::Vector3 position, engine::Quaternion rotation,
                                  const engine::AudioClipRef& clip) {
    FirstPersonControllerPlay& b = body();
    if (b.Motor)
        b.Motor->setPositionAndRotation(position, rotation);
    else
        b.transform().setPositionAndRotation(position, rotation);
    // The velocities are turned before the prediction below, which is built from them.
    b.m_smoothFinalMoveDir = passage.mapDirection(b.m_smoothFinalMoveDir);
    b.m_finalMoveGravity = passage.playerGravityVelocity(b.m_finalMoveGravity, b.Gravity);
    b.m_finalMoveVector = passage.mapDirection(b.m_finalMoveVector);
    b.InitCmera();
    b.Smooth();
    constexpr float step = FirstPersonControllerPlay::kPredictionStep;
    // Start plus velocity times step plus half the gravity times step squared. A prediction left
    // from the entry side would mislead the exit portal's next crossing test.
    b.PositionPrediction =
        position + (b.m_finalMoveGravity + b.m_finalMoveVector) * step + b.Gravity * (step * step * 0.5f);
    if (b.StepAudioSource && clip) b.StepAudioSource->playOneShot(clip);
}

}  // namespace play
