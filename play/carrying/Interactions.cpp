/*
 * Lets the player press buttons and carry bodies with one action, from a key, a gamepad or an
 * on-screen button. A press drops what is held; otherwise a ray through the middle of the view
 * finds a handle to use or a body to pick up. While a rigid body is held, fixedUpdate calls Grab,
 * which finds a hold point, through a linked portal if one is in the way, and steers the body
 * there by velocity. GrabObject, rbGrab and GrabCollider describe the held body and are set and
 * cleared together.
 */
#include "play/carrying/Interactions.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "play/player/FirstPersonControllerPlay.h"
#include "play/portals/Portal.h"
#include "play/portals/PortalGun.h"
#include "play/sources/LeverButton.h"

namespace play {

namespace {

constexpr std::array<std::string_view, 4> kCarriable = {"Cube", "Sphere", "Radio", "CubeLaser"};

// Tag and name must both match, so a "Take" object of another name can show the on-screen button
// but is not picked up.
bool carriable(const engine::GameObject& object) {
    return object.compareTag("Take") &&
           std::find(kCarriable.begin(), kCarriable.end(), object.name()) != kCarriable.end();
}

bool usable(const engine::GameObject& object) {
    return object.compareTag("Interactions") && object.name() == "Interactions";
}

// An Euler angle read back in [0, 360) taken into (-180, 180].
float signedAngle(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

}  // namespace

engine::Ref<Interactions> Interactions::interactions;

Interactions::Interactions() {
    GrabInput.addBinding("e");
    GrabInput.addBinding("gamepad west");
}

void Interactions::awake() { interactions = this; }

void Interactions::onEnable() {
    GrabInput.enable();
    // A handle of 0 means not subscribed yet; the test keeps a second enabling from adding the
    // handler again, which would make one press act twice.
    if (pressHandle_ == 0)
        pressHandle_ = GrabInput.performed.subscribe([this](engine::InputAction&) { InteractionsPress(); });
    if (InteractionsButton && buttonHandle_ == 0)
        buttonHandle_ = InteractionsButton->onClick.subscribe([this] { InteractionsPress(); });
}

void Interactions::onDestroy() {
    GrabInput.performed.unsubscribe(pressHandle_);
    GrabInput.disable();
    if (InteractionsButton) InteractionsButton->onClick.unsubscribe(buttonHandle_);
}

void Interactions::update() {
    if (!InteractionsButton) return;
    engine::RaycastHit aimed;
    // The button also stays visible while something is held, since it is then the way to drop it.
    const bool show = GrabObject || (aimAtUsable(aimed) && (aimed.gameObject()->compareTag("Interactions") ||
                                                            aimed.gameObject()->compareTag("Take")));
    InteractionsButton->gameObject().setActive(show);
}

void Interactions::fixedUpdate() {
    if (rbGrab) Grab();
}

bool Interactions::aimAtUsable(engine::RaycastHit& out) const {
    if (!cam) return false;
    const engine::Ray ray = cam->viewportPointToRay({0.5f, 0.5f, 0.0f});
    // A hit without a game object counts as a miss, so callers may use the object without a check.
    return engine::Physics::raycast(ray.origin, ray.direction, out, InteractionsDist, GrabLayer) && out.gameObject();
}

void Interactions::InteractionsPress() {
    // Holding comes first: a press while aiming at a button drops the body and leaves the button
    // alone.
    if (GrabObject) {
        drop();
        return;
    }
    engine::RaycastHit aimed;
    if (!aimAtUsable(aimed)) return;
    hit = aimed;
    engine::GameObject& object = *aimed.gameObject();
    if (usable(object)) {
        use(object);
    } else if (carriable(object)) {
        pickUp(*aimed.collider);
    }
}

void Interactions::use(engine::GameObject& handle) {
    // The parent's name selects the behaviour, while the LeverButton may sit on any ancestor that
    // getComponentInParent reaches.
    const engine::Transform* parent = handle.transform().parent();
    if (parent == nullptr) return;
    const std::string& kind = parent->gameObject().name();
    LeverButton* button = handle.getComponentInParent<LeverButton>();
    if (button == nullptr) return;
    if (kind == "ButtonLaver1" || kind == "ButtonLaver2") {
        // Levers toggle: the present state decides which call is made.
        if (button->AktivButton)
            button->DeAktiv();
        else
            button->Aktiv();
    } else if (kind == "ButtonStolb") {
        // A pulse: the button's own time-out keeps its signal on.
        button->Aktiv();
        button->DeAktiv();
    }
}

void Interactions::pickUp(engine::Collider& collider) {
    GrabObject = &collider.gameObject();
    GrabObject->setLayer(kCarriedLayer);
    rbGrab = collider.attachedRigidbody();
    GrabCollider = &collider;
    // Without this the held body would collide with the player's own capsule; drop turns the
    // collision on again for the same pair.
    if (engine::Collider* capsule = playerCapsule()) engine::Physics::ignoreCollision(*capsule, collider, true);
    collider.setMaterial(GrabColliderMaterial);
    setCarryEffects(true);
}

void Interactions::drop() {
    // The references are tested one by one, because the body may have been destroyed while held.
    // Layer and material go back to 0 and none, not to values remembered from before the pick-up.
    if (GrabCollider) {
        if (engine::Collider* capsule = playerCapsule())
            engine::Physics::ignoreCollision(*capsule, *GrabCollider, false);
        GrabCollider->setMaterial(nullptr);
    }
    if (GrabObject) GrabObject->setLayer(0);
    GrabObject.reset();
    rbGrab.reset();
    GrabCollider.reset();
    setCarryEffects(false);
}

void Interactions::setCarryEffects(bool on) {
    if (PortalGunAnimator) PortalGunAnimator->setBool("Grab", on);
    if (particleSystem) on ? particleSystem->play() : particleSystem->stop();
    if (audioSource) on ? audioSource->play() : audioSource->stop();
}

void Interactions::Grab() {
    if (!cam || !rbGrab) return;
    const engine::Transform& eye = cam->transform();
    engine::Camera* rayCamera = cam.get();
    engine::Vector3 origin = eye.position();
    engine::Vector3 direction = eye.forward();
    // The ray looks grabRezerv further than the hold distance, so a surface just behind the hold
    // point is noticed too.
    float reach = InteractionsDist + grabRezerv;
    Portal* interest = nullptr;

    // An unlinked portal has no view through it: it counts as a plain surface.
    engine::RaycastHit portalHit;
    Portal* portal = nullptr;
    if (engine::Physics::raycast(origin, direction, portalHit, InteractionsDist + grabRezerv, PortalLayer) &&
        portalHit.gameObject())
        portal = PortalGun::PortalOfSurface(*portalHit.gameObject());
    if (portal != nullptr && portal->linked() && portal->Cam) {
        const float d = portalHit.distance;
        if (d < InteractionsDist) {
            // This runs before the camera's transform is read, so the ray below starts from the
            // pose it leaves.
            portal->RenderCamPos();
            rayCamera = portal->Cam.get();
            const engine::Transform& view = rayCamera->transform();
            direction = view.forward();
            origin = view.position() + direction * d;
            // The distance already used up in front of the portal is taken off. With
            // InteractionsDist 3, grabRezerv 0.5 and a portal at 1, reach is 2.5 and the hold
            // point lies 2 beyond the portal, 3 in total.
            reach = InteractionsDist - (d - grabRezerv);
            interest = portal;
        } else {
            // The portal lies between the hold distance and the end of the ray: the player's own
            // camera stays in use and the portal's partner becomes the one of interest.
            interest = portal->OtherPortal.get();
        }
    }

    hitTarget = origin + direction * (reach - grabRezerv);
    engine::RaycastHit obstacle;
    if (engine::Physics::raycast(origin, direction, obstacle, reach, GrabLayer)) {
        // The body is held grabRezerv short of an obstacle. With reach 3.5 and grabRezerv 0.5, a
        // hit at 2 gives a hold point at 1.5, while a hit at 3.2 leaves it at 3.
        const float a = obstacle.distance <= reach - grabRezerv ? obstacle.distance : reach;
        hitTarget = origin + direction * (a - grabRezerv);
        // The walls around the far opening are passed by the held body.
        if (interest != nullptr && interest->OtherPortal) {
            const auto& walls = interest->OtherPortal->CollidersIgnore;
            if (std::find(walls.begin(), walls.end(), obstacle.collider) != walls.end())
                hitTarget = origin + direction * (reach - grabRezerv);
        }
    }

    // A change of camera means the hold point has moved to another side of a portal, so tpGrab is
    // called once per change and not on each step. It comes before the centre is computed, so the
    // velocity follows from the pose after that call.
    if (rayCamera != cameraLast.get()) {
        cameraLast = rayCamera;
        if (interest != nullptr && GrabCollider) interest->tpGrab(*GrabCollider, *rbGrab);
    }

    // The centre of mass is kept in the body's frame: turned with the body, it is the point that is held.
    const engine::Vector3 centre = rbGrab->position() + rbGrab->rotation() * rbGrab->centerOfMass();
    // The speed is proportional to the gap, so the body slows as it nears the point: a gap of 0.5
    // with a gain of 10 gives a speed of 5.
    rbGrab->setVelocity((hitTarget - centre) * HoldGain(playerSpeed()));

    const engine::Vector3 view = rayCamera->transform().eulerAngles();
    // The view's pitch is left out, so looking up or down does not tilt the held body.
    const engine::Quaternion target = engine::Quaternion::euler(0.0f, view.y, view.z);
    const engine::Vector3 turn = (target * engine::Quaternion::inverse(rbGrab->rotation())).eulerAngles();
    const float gain = engine::math::kDeg2Rad * kTurnGain;
    // The signed angles make the body turn the short way: 350 degrees becomes -10.
    rbGrab->setAngularVelocity({signedAngle(turn.x) * gain, signedAngle(turn.y) * gain, signedAngle(turn.z) * gain});
}

float Interactions::HoldGain(float playerSpeed) {
    // Above the limit the gain grows with the player, so a speed of 12 gives 24 and the body keeps
    // up.
    return playerSpeed > kFastPlayerSpeed ? 2.0f * playerSpeed : kHoldGain;
}

float Interactions::playerSpeed() const {
    const auto* body = gameObject().getComponent<FirstPersonControllerPlay>();
    return body != nullptr ? body->move_dir.magnitude() : 0.0f;
}

engine::Collider* Interactions::playerCapsule() const { return gameObject().getComponent<engine::CapsuleCollider>(); }

}  // namespace play
