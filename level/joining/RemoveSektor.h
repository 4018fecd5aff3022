#pragma once
// Wall joining: two sector faces on the same spot, back to back, hide each other so that neighbouring sectors
// open into one room, and a face shows again when its partner goes. Each face carries one RemoveSektor; faces find
// their partners through a tiny overlap probe at their own position. A hidden face has all its colliders and
// renderers disabled (so it no longer answers the probe); the saver writes the own renderer's state.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"

namespace level {

class RemoveSektor : public engine::Behaviour {
public:
    // Radius of the partner probe around the face's position.
    static constexpr float kProbeRadius = 0.01f;
    // Template of the plain face put in place by removesektor_zamena, and the wait before it.
    static constexpr const char* kReplacementFace = "Buildresources/_wallBlack";
    static constexpr float kReplacementDelay = 0.2f;

    engine::Ref<RemoveSektor> sektorinfo;                          // the partner this face paired with last, or none
    std::vector<engine::Ref<engine::Collider>> MeshColliders;      // every collider of the face's object, taken at wake
    std::vector<engine::Ref<engine::MeshRenderer>> MeshRenderers;  // the renderers that show the face
    std::vector<std::string> TegTarget;                            // tags of the faces this face may pair with
    std::uint32_t layer = engine::PhysicsSettings::kAllLayers;     // layers searched for partners

    ENGINE_REFLECT(RemoveSektor, MeshRenderers, TegTarget, layer)

    // Takes the object's colliders, marks the object static and pairs (shek_kolision).
    void awake() override;
    // A face that goes tells every partner it has, which then pairs again or shows itself. Running it twice (disable,
    // then destroy) changes nothing more.
    void onDisable() override;
    void onDestroy() override;

    // Pairs or shows: a face with a partner hides; else the probe decides. A probe that finds nothing shows the face;
    // every collider found whose tag is in TegTarget and whose object carries another RemoveSektor pairs with this
    // face (both hidden, the last one found stays in sektorinfo); colliders found that pair with none leave the
    // state as it was.
    void shek_kolision();
    // The colliders on `layer` that touch the probe sphere at the face's world position, in query order. It sees
    // colliders created earlier in the same frame.
    std::vector<engine::Collider*> collider_zapros() const;
    // After kReplacementDelay, creates kReplacementFace at the pose under `parent` with `name` and pairs it with this
    // face when it has a RemoveSektor. The last argument is not used.
    engine::Coroutine removesektor_zamena(engine::Vector3 position, engine::Quaternion rotation,
                                          engine::Ref<engine::Transform> parent, std::string name,
                                          engine::Vector3 unused);

    // Whether the face is shown (its own renderer enabled, or no renderer at all).
    bool shown() const;
    // Every live face this one is paired with, oldest first.
    std::vector<RemoveSektor*> partners() const;

private:
    void setShown(bool shown);
    void pairWith(RemoveSektor& other);
    // Forgets `gone`; with no partner left, pairs again or shows.
    void partnerGone(const RemoveSektor& gone);
    void leavePartners();

    // Every face this one paired with: sektorinfo alone would forget an earlier partner, which would then never
    // learn that this face went and would stay hidden.
    std::vector<engine::Ref<RemoveSektor>> partners_;
};

}  // namespace level
