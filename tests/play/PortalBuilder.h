#pragma once
// A portal object put together the way the Play scene holds one: the root with its trigger box and the Portal, the
// surface (a 1 x 1.5 quad turned to face the portal's forward, on its own layer and tagged "PortalReyTake", with the
// view material) and the view camera, which never sees portal surfaces. Made and woken before it returns, and unless
// asked not to, started (so closed) too. The portal enters the gun's table under its id.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/testing/Harness.h"
#include "play/portals/Portal.h"
#include "play/portals/PortalGun.h"

namespace playtest {

inline constexpr int kPortalSurfaceLayer = 9;
// The opening's trigger box: beams and the hold ray do not see it.
inline constexpr int kPortalTriggerLayer = 11;

// The surface material: the closed image's colour, shown while "_CutofColor" is 1.
inline std::shared_ptr<engine::Material> portalMaterial(engine::Color closed) {
    auto material = std::make_shared<engine::Material>("Unlit/Portal");
    material->setColor(closed);
    material->setFloat(play::Portal::kCutoff, 1.0f);
    return material;
}

inline play::Portal& buildPortal(engine::testing::Harness& h, int id, engine::Vector3 position,
                                 engine::Quaternion rotation, std::shared_ptr<engine::Material> material,
                                 bool started = true) {
    engine::GameObject& root = h.createObject(id == 0 ? "BluePortal" : "RedPortal");
    root.setActive(false);
    root.setLayer(kPortalTriggerLayer);
    root.transform().setPositionAndRotation(position, rotation);
    root.addComponent<engine::BoxCollider>(engine::Vector3(1.0f, 1.5f, 1.0f), engine::Vector3(0.0f, 0.0f, 0.4f))
        .setTrigger(true);

    // The frame gives the opening its size; the surface inside it grows from nothing when the portal opens.
    engine::GameObject& frame = h.createObject("Frame", &root.transform());
    frame.transform().setLocalRotation(engine::Quaternion::euler(0, 180, 0));
    frame.transform().setLocalScale({1.0f, 1.5f, 1.0f});
    engine::GameObject& surface = h.createObject("Surface", &frame.transform());
    surface.setTag("PortalReyTake");
    surface.setLayer(kPortalSurfaceLayer);
    surface.addComponent<engine::MeshFilter>().setMesh(engine::PrimitiveMesh::create(engine::PrimitiveType::Quad));
    auto& renderer = surface.addComponent<engine::MeshRenderer>();
    renderer.setSharedMaterial(std::move(material));
    surface.addComponent<engine::BoxCollider>(engine::Vector3(1.0f, 1.0f, 0.02f)).setTrigger(true);

    engine::GameObject& view = h.createObject("View", &root.transform());
    auto& camera = view.addComponent<engine::Camera>();
    camera.setEnabled(false);
    camera.setCullingMask(engine::Camera::kEverything & ~(1 << kPortalSurfaceLayer));

    auto& portal = root.addComponent<play::Portal>();
    portal.PortalID = id;
    portal.OtherPortalID = 1 - id;
    portal.Mesh = &renderer;
    portal.meshTarget = &surface;
    portal.Cam = &camera;
    play::PortalGun::PortalS[static_cast<std::size_t>(id)] = &portal;
    root.setActive(true);
    if (started) h.step(0.02f);
    return portal;
}

}  // namespace playtest
