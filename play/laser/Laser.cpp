/*
 * Casts a beam forward every fixed step, draws it as a line and acts on what it meets. A step
 * keeps the hits up to the first blocking one, withdraws from receivers whose hit changed, then
 * handles the kept hits by tag. Linked portals and a cube named "CubeLaser" continue the beam as a
 * cloned child Laser, so a long path is a chain joined through Child and numbered by id. Receivers
 * refer back to the beam, so it has to withdraw from them when it is disabled or destroyed.
 */
#include "play/laser/Laser.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/resources/ObjectCloner.h"
#include "play/portals/Portal.h"
#include "play/portals/PortalGun.h"
#include "play/portals/PortalPassage.h"

namespace play {

namespace {

bool passedBy(const engine::GameObject& object) {
    for (std::string_view tag : {"Player", "Kill", "Trigger", "Expropriation"})
        if (object.compareTag(tag)) return true;
    return false;
}

// Takes the beam out of the receiver's list and lets the receiver re-evaluate when it was there. A beam being
// destroyed already reads as absent, so absent entries go with it.
void leave(LaserResiverController& receiver, const Laser& beam) {
    const auto removed = std::erase_if(
        receiver.Lasers, [&](const engine::Ref<engine::Behaviour>& fed) { return !fed || fed.get() == &beam; });
    if (removed > 0) receiver.ADDRemoveLaser();
}

}  // namespace

// The comparison is exact: a hit that shifts at all counts as a different one, so loseReceivers
// withdraws from that receiver and feed joins it again in the same step.
bool Laser::SameHit(const engine::RaycastHit& a, const engine::RaycastHit& b) {
    return a.point == b.point && a.normal == b.normal && a.distance == b.distance && a.collider == b.collider;
}

void Laser::awake() {
    if (LR && LR->positionCount() < 2) LR->setPositionCount(2);
}

void Laser::fixedUpdate() { shoot(); }

void Laser::onDisable() { release(); }

void Laser::onDestroy() { release(); }

// Returns true when the hit ends the beam, and then moves the line's end there. Transparent
// receivers and the passed tags let the beam through; a hit without an object ends it.
bool Laser::ProcessingHit(const engine::RaycastHit& hit) {
    const engine::GameObject* object = hit.gameObject();
    if (object != nullptr && (passedBy(*object) || object->compareTag("LaserResiverTransparent"))) return false;
    if (LR) LR->setPosition(1, hit.point);
    return true;
}

void Laser::shoot() {
    showSpark(true);
    const engine::Vector3 origin = transform().position();
    const engine::Vector3 forward = transform().forward();
    if (LR) LR->setPosition(0, origin);

    std::vector<engine::RaycastHit> all =
        engine::Physics::raycastAll(origin, forward, kLength, LayerMask, engine::TriggerHits::Include);
    // The loop below stops at the first blocking hit, so the hits must run nearest first; the
    // stable sort keeps those at equal distance in the order the cast returned them.
    std::stable_sort(all.begin(), all.end(),
                     [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
    std::vector<engine::RaycastHit> hits;
    bool stopped = false;
    bool cubeAmong = false;
    for (const engine::RaycastHit& hit : all) {
        // A beam continued through a portal starts at the exit portal's surface, which must not
        // stop it.
        if (leftThrough_ && hit.gameObject() == leftThrough_.get()) continue;
        hits.push_back(hit);
        if (CubeLaser && hit.collider == CubeLaser) cubeAmong = true;
        if (ProcessingHit(hit)) {
            stopped = true;
            break;
        }
    }
    // Nothing within reach: the line runs to the end of the beam's reach rather than to a stale point.
    if (!stopped && LR) LR->setPosition(1, origin + forward * kLength);

    // The beam no longer reaches the cube it was redirected by, so that cube's child goes, and
    // clearing CubeLaser lets the next cube start a redirect of its own.
    if (CubeLaser && !cubeAmong) {
        destroyChild();
        CubeLaser.reset();
    }
    // Compares with the previous step's LastHits, so it has to come before they are overwritten; a
    // receiver dropped here for a shifted hit is fed again below.
    loseReceivers(hits);
    LastHits = hits;

    for (const engine::RaycastHit& hit : hits) {
        const engine::GameObject* object = hit.gameObject();
        if (object == nullptr || passedBy(*object)) continue;
        if (object->compareTag("LaserResiverTransparent")) {
            feed(*hit.collider);
            continue;
        }
        if (object->compareTag("LaserResiver")) {
            sparkAt(hit.point);
            showSpark(false);
            destroyChild();
            feed(*hit.collider);
        } else if (object->compareTag("PortalReyTake")) {
            showSpark(false);
            throughPortal(hit);
        } else if (object->compareTag("Take")) {
            sparkAt(hit.point);
            atCarriedBody(hit);
        } else {
            sparkAt(hit.point);
            destroyChild();
        }
        return;
    }
}

void Laser::loseReceivers(const std::vector<engine::RaycastHit>& hits) {
    for (const engine::RaycastHit& last : LastHits) {
        if (!last.collider) continue;
        const bool kept =
            std::any_of(hits.begin(), hits.end(), [&](const engine::RaycastHit& hit) { return SameHit(hit, last); });
        if (kept) continue;
        const auto entry = std::find_if(Resivers.begin(), Resivers.end(),
                                        [&](const Resiver& resiver) { return resiver.Collider == last.collider; });
        if (entry == Resivers.end()) continue;
        if (LaserResiverController* receiver = entry->LaserResiverController.get()) leave(*receiver, *this);
        Resivers.erase(entry);
    }
}

// Joins a receiver once per contact. The entry is keyed by collider and stored even when no
// receiver is found, so the parent search is not repeated while the entry stays.
void Laser::feed(engine::Collider& collider) {
    const bool fed = std::any_of(Resivers.begin(), Resivers.end(),
                                 [&](const Resiver& resiver) { return resiver.Collider.get() == &collider; });
    if (fed) return;
    auto* receiver = collider.gameObject().getComponentInParent<LaserResiverController>();
    Resivers.push_back({&collider, receiver});
    if (receiver == nullptr) return;
    receiver->Lasers.emplace_back(this);
    receiver->ADDRemoveLaser();
}

// Runs on both disabling and destruction; a second run finds Resivers empty and has no receiver
// left to leave.
void Laser::release() {
    destroyChild();
    // A beam that comes back starts its redirect anew.
    CubeLaser.reset();
    for (const Resiver& resiver : Resivers)
        if (LaserResiverController* receiver = resiver.LaserResiverController.get()) leave(*receiver, *this);
    Resivers.clear();
}

// An existing child is moved to the mapped pose each step and only a missing one is cloned, so the
// chain behind it survives a moving beam.
void Laser::throughPortal(const engine::RaycastHit& hit) {
    Portal* portal = PortalGun::PortalOfSurface(*hit.gameObject());
    const bool linked = portal != nullptr && portal->linked();
    // A child made through another portal would still leave from the old pair's exit: it is made anew.
    if (Child && (!linked || targetTransform.get() != &portal->transform())) destroyChild();
    if (!linked) return;
    if (!Child) {
        // Ids grow by one along the chain, so this bounds its length; portals facing each other
        // could otherwise add beams without end.
        if (id > kLastParentId) return;
        targetTransform = &portal->transform();
        targetTransformOther = &portal->OtherPortal->transform();
    }
    const PortalPassage passage(*targetTransform, *targetTransformOther);
    const engine::Vector3 at = passage.mapPoint(transform().position() + transform().forward() * hit.distance);
    const engine::Quaternion rotation = passage.mapRotation(transform().rotation());
    if (Child)
        placeChild(at, rotation);
    else
        makeChild(at, rotation);
    if (Child) Child->leftThrough_ = portal->OtherPortal->meshTarget;
}

// Only a body named "CubeLaser" redirects the beam; another one just ends it. The CubeLaser member
// marks a redirect already started, so later steps only move the child to the cube's pose and the
// start particle plays once per redirect.
void Laser::atCarriedBody(const engine::RaycastHit& hit) {
    const engine::GameObject& body = *hit.gameObject();
    if (body.name() != "CubeLaser") {
        destroyChild();
        return;
    }
    showSpark(false);
    const engine::Transform& cube = body.transform();
    if (CubeLaser) {
        if (Child) placeChild(cube.position(), cube.rotation());
        return;
    }
    if (id > kLastParentId) return;
    CubeLaser = hit.collider;
    Laser* child = Child ? Child.get() : makeChild(cube.position(), cube.rotation());
    if (child == nullptr) return;
    child->leftThrough_.reset();  // it leaves the cube, not a portal
    if (child->StartParticle) child->StartParticle->play();
    child->id = id + 1;
}

Laser* Laser::makeChild(engine::Vector3 position, engine::Quaternion rotation) {
    engine::GameObject* made = engine::resources::ObjectCloner::clone(gameObject(), position, rotation);
    Laser* child = made != nullptr ? made->getComponent<Laser>() : nullptr;
    if (child == nullptr) return nullptr;
    made->setName(gameObject().name());
    child->id = id + 1;
    Child = child;
    return child;
}

// Child must be present; both callers check it first.
void Laser::placeChild(engine::Vector3 position, engine::Quaternion rotation) {
    Child->transform().setPositionAndRotation(position, rotation);
}

// Collects the whole chain before destroying any of it, so the walk through Child never depends on
// a beam already destroyed.
void Laser::destroyChild() {
    std::vector<engine::GameObject*> chain;
    for (Laser* beam = Child.get(); beam != nullptr; beam = beam->Child.get()) chain.push_back(&beam->gameObject());
    for (engine::GameObject* beam : chain) engine::destroy(beam);
    Child.reset();
}

void Laser::showSpark(bool shown) {
    if (Spark) Spark->gameObject().setActive(shown);
}

void Laser::sparkAt(engine::Vector3 point) {
    if (Spark) Spark->setPosition(point);
}

}  // namespace play
