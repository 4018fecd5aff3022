/*
 * Keeps coinciding wall faces hidden and brings a face back when its last partner leaves. Waking
 * probes for partners, and pairWith records each pairing on both sides. Disabling or destroying a
 * face runs leavePartners, which calls partnerGone on the others, and a face left with no partner
 * probes again. sektorinfo holds a single partner, while partners_ remembers them all.
 */
#include "level/joining/RemoveSektor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Templates.h"

namespace level {

void RemoveSektor::awake() {
    MeshColliders.clear();
    for (engine::Collider* collider : gameObject().getComponents<engine::Collider>())
        MeshColliders.emplace_back(collider);
    if (MeshRenderers.empty())
        for (engine::MeshRenderer* renderer : gameObject().getComponentsInChildren<engine::MeshRenderer>(true))
            MeshRenderers.emplace_back(renderer);
    engine::RenderSystem::current().markStatic(gameObject());
    // Runs last, since hiding or showing works on the collider and renderer lists filled above.
    shek_kolision();
}

void RemoveSektor::onDisable() { leavePartners(); }

void RemoveSektor::onDestroy() { leavePartners(); }

void RemoveSektor::shek_kolision() {
    if (sektorinfo) {
        setShown(false);
        return;
    }
    const std::vector<engine::Collider*> found = collider_zapros();
    if (found.empty()) {
        setShown(true);
        return;
    }
    for (engine::Collider* collider : found) {
        engine::GameObject* other = &collider->gameObject();
        // The probe can return this face's own colliders, which must not pair it with itself.
        if (other == &gameObject()) continue;
        if (std::find(TegTarget.begin(), TegTarget.end(), other->tag()) == TegTarget.end()) continue;
        sektorinfo = other->getComponent<RemoveSektor>();
        if (RemoveSektor* partner = sektorinfo.get()) pairWith(*partner);
    }
}

std::vector<engine::Collider*> RemoveSektor::collider_zapros() const {
    return engine::Physics::overlapSphere(transform().position(), kProbeRadius, layer);
}

engine::Coroutine RemoveSektor::removesektor_zamena(engine::Vector3 position, engine::Quaternion rotation,
                                                    engine::Ref<engine::Transform> parent, std::string name,
                                                    engine::Vector3 /*unused*/) {
    // The arguments are taken by value because the coroutine goes on after its caller has moved
    // on, when references to them could dangle.
    co_await engine::WaitForSeconds{kReplacementDelay};
    engine::GameObject* made =
        engine::resources::Templates::instantiate(kReplacementFace, position, rotation, parent.get());
    if (!made) co_return;
    made->setName(name);
    if (RemoveSektor* face = made->getComponent<RemoveSektor>()) {
        sektorinfo = face;
        pairWith(*face);
    }
}

bool RemoveSektor::shown() const {
    const auto* own = gameObject().getComponent<engine::MeshRenderer>();
    return !own || own->enabled();
}

std::vector<RemoveSektor*> RemoveSektor::partners() const {
    std::vector<RemoveSektor*> live;
    for (const engine::Ref<RemoveSektor>& partner : partners_)
        if (partner) live.push_back(partner.get());
    return live;
}

void RemoveSektor::setShown(bool shown) {
    for (const engine::Ref<engine::Collider>& collider : MeshColliders)
        if (collider) collider->setEnabled(shown);
    for (const engine::Ref<engine::MeshRenderer>& renderer : MeshRenderers)
        if (renderer) renderer->setEnabled(shown);
}

void RemoveSektor::pairWith(RemoveSektor& other) {
    const auto remember = [](RemoveSektor& face, RemoveSektor& partner) {
        // The list is kept free of duplicates, because an object with two colliders in reach is
        // reported twice by one probe.
        if (std::find(face.partners_.begin(), face.partners_.end(), &partner) == face.partners_.end())
            face.partners_.emplace_back(&partner);
    };
    remember(*this, other);
    remember(other, *this);
    setShown(false);
    other.sektorinfo = this;
    other.setShown(false);
}

void RemoveSektor::partnerGone(const RemoveSektor& gone) {
    std::erase_if(partners_,
                  [&gone](const engine::Ref<RemoveSektor>& partner) { return !partner || partner.get() == &gone; });
    // Falls back to the most recently paired face that remains. With partners A then B, losing B
    // leaves sektorinfo on A and this face hidden; losing A as well empties the list and leads to
    // a new probe.
    if (sektorinfo.get() == &gone || !sektorinfo)
        sektorinfo = partners_.empty() ? engine::Ref<RemoveSektor>() : partners_.back();
    if (partners_.empty()) shek_kolision();
}

void RemoveSektor::leavePartners() {
    std::vector<engine::Ref<RemoveSektor>> told;
    // Emptied before anyone is told, so a second call finds nobody to tell, and a partner that
    // pairs again during the loop cannot change the list being walked.
    told.swap(partners_);
    sektorinfo.reset();
    for (const engine::Ref<RemoveSektor>& partner : told)
        if (partner && partner.get() != this) partner->partnerGone(*this);
}

}  // namespace level
