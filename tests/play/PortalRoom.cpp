/*
 * Sets up the objects shared by the portal tests and builds portals, walls and cubes on request.
 * SetUp() has to run first, since it registers the render types and installs the stored resolution
 * before a test adds its own objects. Portals also enter the static table in PortalGun, so state
 * reaches beyond the harness.
 */
#include "PortalRoom.h"

#include "PortalBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderTypes.h"
#include "play/settings/OptionKeys.h"

namespace playtest {

void PortalRoom::SetUp() {
    engine::registerRenderTypes();  // the gun copies its decal
    auto memory = std::make_unique<engine::prefs::MemoryPreferenceStore>();
    // The plain pointer is taken before the move below empties the unique_ptr. It does not own the
    // store.
    prefs = memory.get();
    prefs->setInt(play::options::ResolutionWidth, 1280);
    prefs->setInt(play::options::ResolutionHeight, 720);
    engine::prefs::Preferences::install(h.runtime(), std::move(memory));

    engine::GameObject& body = h.createObject("Player");
    body.setTag("Player");
    // Matches the starting prediction in RecordingTraveller, so the body and its predicted
    // position agree from the outset.
    body.transform().setPosition({0.0f, 0.0f, 10.0f});
    body.addComponent<engine::CapsuleCollider>();
    player = &body.addComponent<RecordingTraveller>();

    engine::GameObject& camera = h.createObject("Main Camera");
    camera.setTag("MainCamera");
    eye = &camera.addComponent<engine::Camera>();
}

// The id must be 0 or 1, because the partner is worked out as 1 - id. Each call makes a new
// material, so changing one portal's surface leaves the other's alone.
play::Portal& PortalRoom::portal(int id, engine::Vector3 position, engine::Quaternion rotation) {
    return buildPortal(h, id, position, rotation, portalMaterial(engine::Color::white()));
}

engine::BoxCollider& PortalRoom::wall(const std::string& tag, engine::Vector3 position, engine::Vector3 size,
                                      engine::Quaternion rotation) {
    engine::GameObject& cell = h.createObject(tag);
    cell.setTag(tag);
    cell.transform().setPositionAndRotation(position, rotation);
    return cell.addComponent<engine::BoxCollider>(size);
}

engine::RigidBody& PortalRoom::cube(engine::Vector3 position) {
    engine::GameObject& body = h.createObject("Cube");
    body.setTag("Take");
    body.transform().setPosition(position);
    body.addComponent<engine::MeshFilter>().setMesh(engine::PrimitiveMesh::create(engine::PrimitiveType::Cube));
    body.addComponent<engine::MeshRenderer>().setSharedMaterial(std::make_shared<engine::Material>("Lit"));
    body.addComponent<engine::BoxCollider>(engine::Vector3(0.3f, 0.3f, 0.3f));
    auto& rigid = body.addComponent<engine::RigidBody>();
    rigid.setUseGravity(false);
    return rigid;
}

}  // namespace playtest
