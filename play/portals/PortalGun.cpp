/*
 * Turns fire input into portal placements. Input actions and on-screen buttons both end in shoot,
 * which aims from the view centre, poses the placement fitter on the hit, lets it nudge itself
 * clear of obstacles, then copies its pose to the portal. Two animator flags double as the lock
 * between shots: they are raised here when a shot lands, fails or a zone closes the portals, and
 * lowered by coroutines timed from the clip lengths. Trigger events keep the list of zones around
 * the gun, which blocks shots while it is not empty.
 */
#include "play/portals/PortalGun.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/resources/ObjectCloner.h"
#include "engine/ui/Button.h"
#include "play/portals/AnimAydioPlay.h"

namespace play {

std::array<engine::Ref<Portal>, PortalGun::kPortalCount> PortalGun::PortalS;

Portal* PortalGun::PortalOfSurface(const engine::GameObject& surface) {
    const std::string& name = surface.name();
    int id = -1;
    // The whole name has to be the number: "7" gives entry 7, while "7a", " 7" and an empty name
    // fail the parse or leave characters over. "-1" and "100" parse but fall outside the table.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc() || end != name.data() + name.size() || id < 0 || id >= kPortalCount) return nullptr;
    return PortalS[static_cast<std::size_t>(id)].get();
}

namespace {

constexpr const char* kShotFlag = "Shot";
constexpr const char* kDeleteFlag = "DeletPortal";

bool isZone(const engine::Collider& collider) { return collider.gameObject().compareTag("Expropriation"); }

// A zone that was switched off or removed rather than left.
bool gone(const engine::Collider& collider) {
    // The order matters: a collider that is no longer alive is settled by the first test, so its
    // object is not asked for.
    return !collider.isAlive() || !collider.enabled() || !collider.gameObject().activeInHierarchy();
}

// Ids outside the table are skipped, which keeps the index in bounds. A later portal with the same
// id replaces the earlier entry.
void enter(engine::Ref<Portal>& portal) {
    if (!portal || portal->PortalID < 0 || portal->PortalID >= PortalGun::kPortalCount) return;
    PortalGun::PortalS[static_cast<std::size_t>(portal->PortalID)] = portal;
}

bool open(const engine::Ref<Portal>& portal) { return portal && portal->gameObject().activeSelf(); }

// The gun's animator states, for an animator that came without a controller: the two lock flags and the death
// flag the kill system raises on the same animator.
std::shared_ptr<const engine::AnimatorController> gunController() {
    auto controller = std::make_shared<engine::AnimatorController>("PortalGun");
    for (const char* name : {kShotFlag, kDeleteFlag, "Kill", "Grab"})
        controller->addParameter({name, engine::AnimatorControllerParameterType::Bool});
    // The clips carry the same names as the flags, because clipOr looks them up by those names
    // once this controller is installed.
    controller->addClip(std::make_shared<engine::AnimationClip>(kShotFlag, PortalGun::kShotClipLength));
    controller->addClip(std::make_shared<engine::AnimationClip>(kDeleteFlag, PortalGun::kDeleteClipLength));
    return controller;
}

// Prefers the controller's own clip and otherwise builds an empty one of the given length, so the
// result is never null and the coroutines can read a length from it.
std::shared_ptr<const engine::AnimationClip> clipOr(const engine::Ref<engine::Animator>& animator, const char* name,
                                                    float length) {
    if (animator && animator->controller())
        if (auto clip = animator->controller()->findClip(name)) return clip;
    return std::make_shared<engine::AnimationClip>(name, length);
}

}  // namespace

void PortalGun::awake() {
    enter(red);
    enter(blue);
    // The controller has to be in place before the two clip lookups below, which search it.
    if (PortalGunAnimator && !PortalGunAnimator->controller()) PortalGunAnimator->setController(gunController());
    if (!animationShot) animationShot = clipOr(PortalGunAnimator, kShotFlag, kShotClipLength);
    if (!animationDeletePortals) animationDeletePortals = clipOr(PortalGunAnimator, kDeleteFlag, kDeleteClipLength);
    // Mouse buttons on the desktop, shoulder buttons on a gamepad; the on-screen buttons serve touch.
    BluePortal.addBinding("mouse left");
    BluePortal.addBinding("gamepad left shoulder");
    RedPortal.addBinding("mouse right");
    RedPortal.addBinding("gamepad right shoulder");
    // The handlers capture this, so the handles are kept for onDestroy to unsubscribe. The button
    // handlers are registered with this as owner for the same reason.
    blueHandle_ = BluePortal.performed.subscribe([this](engine::InputAction&) { PortalBlue(); });
    redHandle_ = RedPortal.performed.subscribe([this](engine::InputAction&) { PortalRed(); });
    if (engine::Button* button = blueButton ? blueButton->getComponent<engine::Button>() : nullptr)
        button->onClick.subscribe([this] { PortalBlue(); }, this);
    if (engine::Button* button = redButton ? redButton->getComponent<engine::Button>() : nullptr)
        button->onClick.subscribe([this] { PortalRed(); }, this);
}

void PortalGun::onEnable() {
    BluePortal.enable();
    RedPortal.enable();
}

// Undoes the subscriptions made in awake; a handler left behind would call into a destroyed gun.
void PortalGun::onDestroy() {
    BluePortal.performed.unsubscribe(blueHandle_);
    RedPortal.performed.unsubscribe(redHandle_);
    for (const engine::Ref<engine::GameObject>& object : {blueButton, redButton})
        if (engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr)
            button->onClick.unsubscribeOwner(this);
    BluePortal.disable();
    RedPortal.disable();
}

// Without an animator every flag reads false and setFlag does nothing, so shots are then not held
// back by the lock.
bool PortalGun::flag(const char* name) const { return PortalGunAnimator && PortalGunAnimator->getBool(name); }

void PortalGun::setFlag(const char* name, bool value) {
    if (PortalGunAnimator) PortalGunAnimator->setBool(name, value);
}

// Clears hit first, so a miss leaves its collider empty, which errorSpawn uses to tell a miss from
// a refused surface. A hit on a surface with another tag also returns false but keeps hit, and the
// decal lands there.
bool PortalGun::aim() {
    hit = engine::RaycastHit{};
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return false;
    const engine::Ray ray = camera->viewportPointToRay(engine::Vector3(0.5f, 0.5f, 0.0f));
    // Triggers (portal surfaces, zones) never take a shot: it goes on to the wall behind them.
    if (!engine::Physics::raycast(ray.origin, ray.direction, hit, kRayLength, mask, engine::TriggerHits::Ignore))
        return false;
    return hit.collider && hit.collider->gameObject().compareTag("SectorChildWhite");
}

void PortalGun::showButtons(bool shown) {
    if (redButton) redButton->setActive(shown);
    if (blueButton) blueButton->setActive(shown);
}

// Besides the buttons, this refreshes hit on each physics step.
void PortalGun::fixedUpdate() { showButtons(aim()); }

void PortalGun::PortalBlue() { shoot({blue, ShotBlue, DekalBlue, PortalLasAktivBlue}); }

void PortalGun::PortalRed() { shoot({red, ShotOrange, DekalOrange, PortalLasAktivOrange}); }

engine::Quaternion PortalGun::FloorYaw(engine::Quaternion fitter, float gunYawDegrees) {
    engine::Vector3 euler = fitter.eulerAngles();
    // Looking along a vertical normal pitches the fitter a quarter turn up or down, read as about
    // 90 or 270 degrees. The one degree margin absorbs rounding; walls fall outside it and keep
    // their rotation.
    const bool floorOrCeiling = (euler.x > 89.0f && euler.x < 91.0f) || (euler.x > 269.0f && euler.x < 271.0f);
    if (!floorOrCeiling) return fitter;
    // A gun yaw of 130 gives 1.44, rounds to 1 and becomes 90; a yaw of 140 gives 1.56 and becomes
    // 180.
    euler.y = std::nearbyint(gunYawDegrees / 90.0f) * 90.0f;
    return engine::Quaternion::euler(euler);
}

void PortalGun::shoot(const Colour& colour) {
    // Either flag stops both colours, and does so silently: no sound, decal or new animation.
    if (flag(kDeleteFlag) || flag(kShotFlag)) return;
    // Zones may have been switched off since the last trigger event, so the block is recomputed
    // before it is read.
    pruneZones();
    if (PortlaSpawnBlock) {
        // No aim is made on this path, so the decal uses the hit left by the latest one, normally
        // from fixedUpdate.
        errorSpawn(colour.decal.get());
        return;
    }
    if (colour.shot) colour.shot->play();
    if (aim() && PortalTerasform && colour.portal) {
        engine::Transform& fitter = PortalTerasform->transform();
        fitter.setPositionAndRotation(hit.point, engine::Quaternion::lookRotation(hit.normal));
        PortalTerasform->portalFinalMove = colour.portal;
        // The yaw has to be settled before PortalNormalize, which tests an overlap box in the
        // fitter's rotation and shifts the fitter along its own up and right axes.
        fitter.setRotation(FloorYaw(fitter.rotation(), transform().eulerAngles().y));
        if (PortalTerasform->PortalNormalize()) {
            Portal& portal = *colour.portal;
            engine::Transform& frame = portal.transform();
            // Rotation goes first, because the wall offset on the next line follows the portal's
            // new forward.
            frame.setRotation(fitter.rotation());
            frame.setPosition(fitter.position() + frame.forward() * kWallOffset);
            // Switching on an object that is already active changes nothing, so a portal that is
            // being moved has its opening steps run directly.
            if (portal.gameObject().activeSelf())
                portal.Opening();
            else
                portal.gameObject().setActive(true);
            setFlag(kShotFlag, true);
            playOnce(audioClipShot);
            if (PortalLasAktiv && colour.indicator) PortalLasAktiv->setSharedMaterial(colour.indicator);
            startCoroutine(AnimatorShot());
            return;
        }
    }
    errorSpawn(colour.decal.get());
}

void PortalGun::playOnce(const engine::AudioClipRef& clip) {
    if (AnimAydioPlay::animAydioPlay) AnimAydioPlay::animAydioPlay->StaticAydioPlay(clip);
}

// Refuses a shot: the delete flag goes up and locks both colours until its coroutine ends. A null
// decal skips only the mark, not the sounds or the lock.
void PortalGun::errorSpawn(engine::ParticleSystem* decal) {
    playOnce(audioClipShot);
    setFlag(kDeleteFlag, true);
    startCoroutine(AnimatorDeletePortals());
    playOnce(audioClipCansel);
    if (decal == nullptr) return;
    // With no hit the decal marks the point straight ahead at the end of the aiming ray.
    engine::Vector3 point = hit.point;
    engine::Vector3 normal = hit.normal;
    if (!hit.collider) {
        if (engine::Camera* camera = engine::Camera::main()) {
            const engine::Ray ray = camera->viewportPointToRay(engine::Vector3(0.5f, 0.5f, 0.0f));
            point = ray.origin + ray.direction * kRayLength;
            // There is no surface to take a normal from, so the decal faces back along the ray
            // toward the camera.
            normal = -ray.direction;
        }
    }
    // The decal in the scene serves as a template and stays where it is; each refusal plays a
    // fresh copy.
    engine::GameObject* copy =
        engine::resources::ObjectCloner::clone(decal->gameObject(), point, engine::Quaternion::lookRotation(normal));
    if (copy == nullptr) return;
    copy->setActive(true);
    if (auto* particles = copy->getComponent<engine::ParticleSystem>()) particles->play();
}

engine::Coroutine PortalGun::AnimatorShot() {
    // Releases the lock a little before half the clip: the 0.5 second fallback clip gives 0.25 -
    // 0.1 = 0.15 seconds.
    co_await engine::WaitForSeconds{animationShot->length() * 0.5f - 0.1f};
    setFlag(kShotFlag, false);
}

engine::Coroutine PortalGun::AnimatorDeletePortals() {
    // Waits for nearly the whole clip, 0.5 seconds for the 0.6 second fallback.
    co_await engine::WaitForSeconds{animationDeletePortals->length() - 0.1f};
    setFlag(kDeleteFlag, false);
}

// Drops zones that were destroyed or switched off, then sets the block to match: it holds exactly
// while a zone remains in the list.
void PortalGun::pruneZones() {
    std::erase_if(poolColliderExpropriation,
                  [](const engine::Ref<engine::Collider>& zone) { return !zone || gone(*zone); });
    PortlaSpawnBlock = !poolColliderExpropriation.empty();
}

// Zones can overlap, so each is listed separately; leaving one of two keeps the gun blocked by the
// other.
void PortalGun::onTriggerEnter(engine::Collider& other) {
    if (!isZone(other)) return;
    poolColliderExpropriation.emplace_back(&other);
    PortlaSpawnBlock = true;
    zoneChanged();
}

void PortalGun::onTriggerExit(engine::Collider& other) {
    if (!isZone(other)) return;
    // Matches by identity and removes all entries for this collider, so a zone entered twice does
    // not linger.
    std::erase_if(poolColliderExpropriation,
                  [&](const engine::Ref<engine::Collider>& zone) { return zone.get() == &other; });
    // A zone switched off or removed while the gun is inside it no longer blocks, but closes nothing.
    const bool left = !gone(other);
    pruneZones();
    if (left) zoneChanged();
}

// With both portals closed, crossing a zone border makes no sound and starts no lock. If either is
// open, both are switched off.
void PortalGun::zoneChanged() {
    if (!open(red) && !open(blue)) return;
    if (red) red->gameObject().setActive(false);
    if (blue) blue->gameObject().setActive(false);
    setFlag(kDeleteFlag, true);
    startCoroutine(AnimatorDeletePortals());
    playOnce(audioClipCansel);
}

}  // namespace play
