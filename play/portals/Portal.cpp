/*
 * Runs one portal of a pair: linking, the picture on its surface, and the passage of the player
 * and loose bodies. Opening links both sides and starts Collision, which gathers the walls, player
 * and bodies in the trigger box at a physics step; trigger events then keep the player and bodies
 * current. The crossing test for the player runs in fixedUpdate, while lateUpdate handles bodies
 * and clones before it renders the view. PlayerTarget and portalCesh entries are handed to the
 * partner on a crossing, and onDisable undoes the wall ignores and the link.
 */
#include "play/portals/Portal.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/ComponentTweens.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector4.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/MeshFilter.h"
#include "play/portals/CameraUtility.h"
#include "play/portals/PortalGun.h"
#include "play/portals/PortalPassage.h"
#include "play/portals/PortalTraveller.h"
#include "play/settings/OptionKeys.h"
#include "play/settings/Settings.h"

namespace play {

namespace {

constexpr float kAppearTime = 0.2f;
constexpr float kOpenFadeTime = 0.3f;
constexpr float kCloseFadeTime = 0.2f;
constexpr int kViewDepthBits = 16;
// The view's clip plane sits this far in front of the exit, so the exit's own wall never shows.
constexpr float kClipPlaneOffset = 0.001f;

// Turning half a circle about up makes what goes into the entry come out of the exit; the matrix
// is built once and reused.
const engine::Matrix4x4& halfTurnMatrix() {
    static const engine::Matrix4x4 m =
        engine::Matrix4x4::rotate(engine::Quaternion::angleAxis(180.0f, engine::Vector3::up()));
    return m;
}

bool isWall(const engine::GameObject& object) {
    return object.compareTag("SectorChild") || object.compareTag("SectorChildWhite");
}

float sign(float value) { return value > 0.0f ? 1.0f : value < 0.0f ? -1.0f : 0.0f; }

}  // namespace

int Portal::ViewTextureSide(int storedSide, int resolutionTarget) {
    // A target of 0 keeps the stored side, and a target of 4 halves it: 1920 / (4 * 0.25 + 1) =
    // 960.
    return static_cast<int>(static_cast<float>(storedSide) / (static_cast<float>(resolutionTarget) * 0.25f + 1.0f));
}

void Portal::awake() {
    RTGeneration();
    if (meshTarget) meshTarget->setName(std::to_string(PortalID));
    PlayerCam = engine::Camera::main();
    // Drops walls left under this id, which the player would otherwise go on ignoring.
    if (PortalTraveller::current) PortalTraveller::current->IgnoredFor(PortalID).clear();
    resolutionHandle_ = Settings::_Resolution.subscribe([this] { RTGeneration(); }, this);
}

void Portal::start() {
    // Set before the object is switched off, so that the next enable gets past the check in
    // Opening.
    started_ = true;
    gameObject().setActive(false);
}

// The subscribed callback captures this portal, so it must not outlive it.
void Portal::onDestroy() { Settings::_Resolution.unsubscribe(resolutionHandle_); }

void Portal::RTGeneration() {
    const engine::prefs::PreferenceStore& store = engine::prefs::Preferences::store();
    const int target = store.getInt(options::ResolutionTarget);
    auto texture = std::make_shared<engine::RenderTexture>(
        ViewTextureSide(store.getInt(options::ResolutionWidth), target),
        ViewTextureSide(store.getInt(options::ResolutionHeight), target), kViewDepthBits);
    // The replaced texture's pixels go now rather than with the last holder of it.
    if (RenderTexture) RenderTexture->release();
    RenderTexture = texture;
    if (const auto material = surfaceMaterial()) material->setMainTexture(texture);
    if (Cam) {
        // The new texture holds no picture yet, so it is filled at once instead of waiting for a
        // visible frame.
        Cam->setTargetTexture(texture);
        Cam->render();
    }
}

std::shared_ptr<engine::Material> Portal::surfaceMaterial() const { return Mesh ? Mesh->sharedMaterial() : nullptr; }

Portal* Portal::partner() const {
    // The id is checked before it is used as an index; a valid id can still give null when its
    // slot is empty.
    if (OtherPortalID < 0 || OtherPortalID >= PortalGun::kPortalCount) return nullptr;
    return PortalGun::PortalS[static_cast<std::size_t>(OtherPortalID)].get();
}

engine::Vector3 Portal::TriggerCenter() const {
    const engine::Transform& frame = transform();
    // The offset is laid along the portal's own axes, so it turns with the portal but is not
    // stretched by its scale.
    return frame.position() + frame.forward() * TransformTrigger.z + frame.up() * TransformTrigger.y +
           frame.right() * TransformTrigger.x;
}

engine::Vector3 Portal::TriggerHalfExtents() const {
    const float size = PortalTraveller::current ? PortalTraveller::current->Size() : 1.0f;
    // Halves the full size and divides by the traveller's size: a side of 2 gives 1 at size 1 and
    // 0.5 at size 2.
    return ScaleTrigger * 0.5f / size;
}

std::vector<engine::Collider*> Portal::inTriggerBox(std::uint32_t layerMask) const {
    return engine::Physics::overlapBox(TriggerCenter(), TriggerHalfExtents(), transform().rotation(), layerMask,
                                       engine::TriggerHits::Include);
}

PortalPassage Portal::Passage() const { return PortalPassage(transform(), OtherPortal->transform()); }

void Portal::onEnable() { Opening(); }

void Portal::Opening() {
    // Portals come up open with their scene and close at their start; opened before it, a portal would link (or
    // close a partner it sits on) and then be closed by its own start the first time the gun opens it.
    if (!started_) return;
    // Cutoff 1 is also where the closing fade ends; the fade to 0 waits until the pair is linked.
    if (const auto material = surfaceMaterial()) material->setFloat(kCutoff, 1.0f);
    if (Mesh) {
        Mesh->transform().setLocalScale(engine::Vector3(0.0f, 0.0f, 1.0f));
        tweenerScale.kill();
        tweenerScale = engine::tweenLocalScale(Mesh->transform(), engine::Vector3::one(), kAppearTime);
    }
    Portal* other = partner();
    // Without an active partner the portal stays open but unlinked. When the partner opens later,
    // its own call sets the link on both sides.
    if (other == nullptr || other == this || !other->gameObject().activeInHierarchy()) return;
    // Both directions are set before the overlap check, so that a partner switched off there can
    // clear the link on both sides in its onDisable.
    OtherPortal = other;
    other->OtherPortal = this;
    // Opened on top of the partner: the partner gives way.
    for (engine::Collider* found : inTriggerBox(engine::PhysicsSettings::kAllLayers)) {
        const engine::GameObject& object = found->gameObject();
        if (object.compareTag("PortalReyTake") && &object != meshTarget.get()) {
            other->gameObject().setActive(false);
            return;
        }
    }
    ActivPortal();
}

void Portal::ActivPortal() {
    if (!linked()) return;
    RenderActiv();
    OtherPortal->RenderActiv();
}

void Portal::fadeCutoff(float to, float duration) {
    // Stops a running fade first, so that an opening and a closing fade never drive the same value
    // at once.
    TweenSharedMaterial.kill();
    const auto material = surfaceMaterial();
    if (!material || !Mesh) return;
    TweenSharedMaterial = engine::tweenMaterialFloat(*Mesh, material, kCutoff, to, duration);
}

void Portal::RenderActiv() {
    fadeCutoff(0.0f, kOpenFadeTime);
    // The partner can call this too, so the scan starts only on a portal that is active.
    if (gameObject().activeInHierarchy()) startCoroutine(Collision());
}

void Portal::OtherCloseImage() { fadeCutoff(1.0f, kCloseFadeTime); }

engine::Coroutine Portal::Collision() {
    // The lists are rebuilt at the next physics step, so code that follows the start of this
    // coroutine still works with the old ones.
    co_await engine::NextFixedStep{};
    CollidersIgnore.clear();
    PlayerTarget.reset();
    for (engine::Collider* found : inTriggerBox(engine::PhysicsSettings::kAllLayers)) {
        const engine::GameObject& object = found->gameObject();
        if (isWall(object)) {
            CollidersIgnore.emplace_back(found);
        } else if (object.compareTag("Player")) {
            // Only the first collider tagged as the player is kept as the target.
            if (!PlayerTarget && linked()) PlayerTarget = found;
        } else if (object.compareTag("Take") && linked()) {
            admitBody(*found);
        }
    }
    // Runs even when no player was found, which clears walls the player no longer needs to ignore.
    CollisionPlayerAply();
}

void Portal::CollisionPlayerAply() {
    PortalTraveller* traveller = PortalTraveller::current.get();
    if (traveller == nullptr) return;
    PortalTraveller::ColliderList& own = traveller->IgnoredFor(PortalID);
    own.clear();
    // The walls are ignored only while the player stands in this portal's trigger; otherwise the
    // list stays empty and they are solid.
    if (PlayerTarget) own = CollidersIgnore;
    if (!linked()) return;
    // The reference to this portal's own list is no longer used here, since asking for another id
    // may move it.
    PortalTraveller::ColliderList& other = traveller->IgnoredFor(OtherPortalID);
    other.clear();
    if (OtherPortal->PlayerTarget) other = OtherPortal->CollidersIgnore;
}

void Portal::onTriggerEnter(engine::Collider& other) {
    if (!linked()) return;
    const engine::GameObject& object = other.gameObject();
    if (object.compareTag("Player")) {
        if (PlayerTarget) return;
        PlayerTarget = &other;
        CollisionPlayerAply();
    } else if (object.compareTag("Take")) {
        admitBody(other);
    }
}

void Portal::onTriggerExit(engine::Collider& other) {
    if (!linked()) return;
    const engine::GameObject& object = other.gameObject();
    if (object.compareTag("Player")) {
        if (!PlayerTarget) return;
        PlayerTarget.reset();
        CollisionPlayerAply();
    } else if (object.compareTag("Take")) {
        if (!cached(other)) return;
        // Collisions come back before the entry is dropped; afterwards nothing would remember that
        // this body still ignores the walls.
        ignoreWalls(other, CollidersIgnore, false);
        removeCache(other);
    }
}

bool Portal::cached(const engine::Collider& collider) const {
    return std::any_of(portalCesh.begin(), portalCesh.end(),
                       [&](const _portalCesh& entry) { return entry.Collider.get() == &collider; });
}

void Portal::admitBody(engine::Collider& body) {
    // The scan and the trigger event can both report the same body, and this keeps it to one entry
    // and one clone.
    if (cached(body)) return;
    ignoreWalls(body, CollidersIgnore, true);
    ClonCreate(body);
}

void Portal::ignoreWalls(engine::Collider& body, const std::vector<engine::Ref<engine::Collider>>& walls, bool ignore) {
    for (const auto& wall : walls)
        if (wall) engine::Physics::ignoreCollision(body, *wall, ignore);
}

void Portal::removeCache(const engine::Collider& collider) {
    std::erase_if(portalCesh, [&](const _portalCesh& entry) {
        if (entry.Collider.get() != &collider) return false;
        // The clone belongs to its entry, so it is destroyed as the entry goes.
        if (entry.CeshClon) engine::destroy(entry.CeshClon.get());
        return true;
    });
}

void Portal::ClonCreate(engine::Collider& collider) {
    engine::GameObject& original = collider.gameObject();
    // The clone gets only the mesh and materials of the original, without its collider or rigid
    // body, so it serves as a picture.
    engine::GameObject& clone = gameObject().scene().createObject(original.name() + " (portal clone)");
    if (const auto* filter = original.getComponent<engine::MeshFilter>())
        clone.addComponent<engine::MeshFilter>().setMesh(filter->mesh());
    if (const auto* renderer = original.getComponent<engine::MeshRenderer>())
        clone.addComponent<engine::MeshRenderer>().setSharedMaterials(renderer->sharedMaterials());
    // The world scale is taken because the original's parents, which may scale it, are not copied.
    clone.transform().setLocalScale(original.transform().lossyScale());
    // Stays hidden until PhysicObject finds the body close enough to the entry.
    clone.setActive(false);
    portalCesh.push_back({&original, &clone, &collider, original.transform().position()});
}

void Portal::onDisable() {
    // Must come while CollidersIgnore still holds the walls that the cached bodies ignore.
    ClosePortals();
    tweenerScale.kill();
    TweenSharedMaterial.kill();
    if (!linked()) return;
    OtherPortal->OtherCloseImage();
    // The partner's side is cleared first, because this portal reaches it only through its own
    // link.
    OtherPortal->OtherPortal.reset();
    OtherPortal.reset();
}

void Portal::ClosePortals() {
    for (const _portalCesh& entry : portalCesh) {
        if (entry.Collider) ignoreWalls(*entry.Collider, CollidersIgnore, false);
        if (entry.CeshClon) engine::destroy(entry.CeshClon.get());
    }
    portalCesh.clear();
    if (PortalTraveller::current) PortalTraveller::current->IgnoredFor(PortalID).clear();
}

void Portal::lateUpdate() {
    if (!linked()) return;
    // Bodies and clones take their places before the view is rendered, and they do so even when
    // the surface is out of sight.
    PhysicObject();
    if (!PlayerCam) PlayerCam = engine::Camera::main();
    if (!PlayerCam || !Mesh || !Cam || !CameraUtility::VisibleFromCamera(*Mesh, *PlayerCam)) return;
    RenderCamPos();
    nearClipPlane();
    Cam->render();
}

engine::Quaternion Portal::QuaternionFromMatrix(const engine::Matrix4x4& m) {
    const engine::Vector4 forward = m.getColumn(2);
    const engine::Vector4 up = m.getColumn(1);
    // Columns 2 and 1 are where the matrix sends the forward and up axes, which is enough to
    // rebuild the rotation.
    return engine::Quaternion::lookRotation(engine::Vector3(forward.x, forward.y, forward.z),
                                            engine::Vector3(up.x, up.y, up.z));
}

void Portal::RenderCamPos() {
    if (!linked() || !Cam || !PlayerCam) return;
    const engine::Transform& eye = PlayerCam->transform();
    // Takes the eye into the entry's local space and turns it: an eye at (1, 0, 2) becomes (-1, 0,
    // -2), which the exit's transform then puts behind the exit.
    const engine::Matrix4x4 m = halfTurnMatrix() * transform().worldToLocalMatrix();
    const engine::Transform& exit = OtherPortal->transform();
    Cam->transform().setPositionAndRotation(exit.transformPoint(m.multiplyPoint3x4(eye.position())),
                                            exit.rotation() * QuaternionFromMatrix(m) * eye.rotation());
}

void Portal::nearClipPlane() {
    if (!linked() || !Cam || !PlayerCam) return;
    const engine::Transform& exit = OtherPortal->transform();
    const engine::Matrix4x4 toCamera = Cam->worldToCameraMatrix();
    // Makes the normal point away from the camera on whichever side of the exit it stands: a
    // camera 2 behind the exit gives a dot of 2, so the sign is 1.
    const float s = sign(engine::Vector3::dot(exit.forward(), exit.position() - Cam->transform().position()));
    const engine::Vector3 n = toCamera.multiplyVector(exit.forward()) * s;
    const engine::Vector3 p = toCamera.multiplyPoint3x4(exit.position());
    const engine::Vector4 plane(n.x, n.y, n.z, kClipPlaneOffset - engine::Vector3::dot(n, p));
    // A camera in the exit's plane gives a zero normal: the player's projection is used unchanged.
    Cam->setProjectionMatrix(PlayerCam->calculateObliqueMatrix(plane));
}

void Portal::fixedUpdate() { PlayerTeleportation(); }

void Portal::PlayerTeleportation() {
    PortalTraveller* traveller = PortalTraveller::current.get();
    if (!linked() || !PlayerTarget || traveller == nullptr) return;
    const PortalPassage passage = Passage();
    // Testing the predicted position instead of the present one lets a fast player cross before
    // the body has run past the surface.
    if (passage.entryDepth(traveller->PositionPrediction()) >= zPosMin) return;
    const engine::Transform& body = PlayerTarget->transform();
    const float depth = passage.entryDepth(body.position());
    // The depth left at the entry plus zPosMin is added along the exit's forward: depth 0.2 and
    // zPosMin 0.1 shift the mapped point by 0.3.
    const engine::Vector3 position = passage.mapPoint(body.position()) + passage.exitForward() * (depth + zPosMin);
    traveller->Cross(passage, position, passage.mapRotation(body.rotation()), TeleportClip);
    Portal& other = *OtherPortal;
    // The exit takes the player over at once, without waiting for its own trigger event, and the
    // reset below stops this portal from sending the player again.
    other.PlayerTarget = PlayerTarget;
    PlayerTarget.reset();
    startCoroutine(Collision());
    // The rescan is still a physics step away, so the exit's walls are added now; otherwise they
    // could block the player on arrival.
    PortalTraveller::ColliderList& exitWalls = traveller->IgnoredFor(OtherPortalID);
    exitWalls.insert(exitWalls.end(), other.CollidersIgnore.begin(), other.CollidersIgnore.end());
}

void Portal::PhysicObject() {
    const engine::Collider* carried = PortalTraveller::current ? PortalTraveller::current->CarriedCollider() : nullptr;
    const PortalPassage passage = Passage();
    // Works on a copy, because tpGrab erases entries from portalCesh during the loop.
    const std::vector<_portalCesh> entries = portalCesh;
    for (const _portalCesh& entry : entries) {
        if (!entry.CeshClon || !entry.CeshOriginal || !entry.Collider || !linked()) continue;
        const engine::Transform& body = entry.CeshOriginal->transform();
        const float depth = passage.entryDepth(body.position());
        engine::RigidBody* rigidBody = entry.Collider->attachedRigidbody();
        // A body moves over once its position is behind the entry plane. A carried one, or one
        // without a rigid body, goes on to the clone test instead.
        if (depth < 0.0f && entry.Collider.get() != carried && rigidBody != nullptr) {
            tpGrab(*entry.Collider, *rigidBody);
        } else if (depth < kCloneDepth) {
            entry.CeshClon->setActive(true);
            CeshClonSetPos(*entry.CeshClon, body);
        } else {
            entry.CeshClon->setActive(false);
        }
    }
}

void Portal::CeshClonSetPos(engine::GameObject& clone, const engine::Transform& body) const {
    if (!linked()) return;
    const PortalPassage passage = Passage();
    clone.transform().setPositionAndRotation(passage.mapPoint(body.position()), passage.mapRotation(body.rotation()));
}

void Portal::tpGrab(engine::Collider& collider, engine::RigidBody& body) {
    if (!linked()) return;
    const auto found = std::find_if(portalCesh.begin(), portalCesh.end(), [&](const _portalCesh& entry) {
        return entry.CeshOriginal.get() == &collider.gameObject() && entry.CeshClon;
    });
    if (found == portalCesh.end()) return;
    // Copied before the erase, which makes the iterator invalid.
    const _portalCesh entry = *found;
    portalCesh.erase(found);
    const PortalPassage passage = Passage();
    engine::Transform& moved = collider.gameObject().transform();
    moved.setPositionAndRotation(passage.mapPoint(moved.position()), passage.mapRotation(moved.rotation()));
    // Linear velocity is mapped with gravity taken into account, while the spin below is only
    // turned.
    body.setVelocity(passage.bodyVelocity(body.velocity(), engine::Physics::gravity()));
    body.setAngularVelocity(passage.mapDirection(body.angularVelocity()));
    Portal& other = *OtherPortal;
    // The partner's passage runs the other way, so the clone now shows at this portal; the body
    // must already be at its new place.
    other.CeshClonSetPos(*entry.CeshClon, moved);
    // The two sides swap roles: this portal's walls become solid for the body again and the exit's
    // let it through.
    ignoreWalls(collider, CollidersIgnore, false);
    ignoreWalls(collider, other.CollidersIgnore, true);
    // The entry moves with its clone, so the partner already counts the body as cached and makes
    // no second clone when the trigger reports it.
    other.portalCesh.push_back(entry);
    startCoroutine(Collision());
}

}  // namespace play
