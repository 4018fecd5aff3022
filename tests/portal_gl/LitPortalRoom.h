#pragma once
// A lit room for drawing portals: an 8-unit box of differently coloured walls facing inwards, a point light, the
// player's eye (the main camera) at the centre, and, when asked for, the blue portal on the -Z wall and the red one
// on the +Z wall, facing each other and linked. The view textures take the screen's size divided by the resolution
// step's divisor.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/testing/Harness.h"
#include "play/portals/Portal.h"
#include "play/settings/OptionKeys.h"
#include "tests/play/PortalBuilder.h"

namespace playtest {

class LitPortalRoom {
public:
    static constexpr float kHalf = 4.0f;
    // The portals stand this far off their walls, as the gun places them.
    static constexpr float kWallGap = 0.018f;

    LitPortalRoom(engine::testing::Harness& h, int screenWidth, int screenHeight, bool withPortals,
                  int resolutionStep = 0) {
        auto prefs = std::make_unique<engine::prefs::MemoryPreferenceStore>();
        prefs->setInt(play::options::ResolutionWidth, screenWidth);
        prefs->setInt(play::options::ResolutionHeight, screenHeight);
        prefs->setInt(play::options::ResolutionTarget, resolutionStep);
        engine::prefs::Preferences::install(h.runtime(), std::move(prefs));

        using engine::Quaternion;
        wall(h, {0, -kHalf, 0}, Quaternion::euler(90, 0, 0), {0.3f, 0.6f, 0.3f, 1});   // floor
        wall(h, {0, kHalf, 0}, Quaternion::euler(-90, 0, 0), {0.9f, 0.9f, 0.8f, 1});   // ceiling
        wall(h, {-kHalf, 0, 0}, Quaternion::euler(0, -90, 0), {0.8f, 0.3f, 0.2f, 1});  // left
        wall(h, {kHalf, 0, 0}, Quaternion::euler(0, 90, 0), {0.9f, 0.8f, 0.2f, 1});    // right
        wall(h, {0, 0, -kHalf}, Quaternion::euler(0, 180, 0), {0.2f, 0.7f, 0.8f, 1});  // -Z
        wall(h, {0, 0, kHalf}, Quaternion::identity(), {0.6f, 0.3f, 0.7f, 1});         // +Z
        // A marker by the +Z wall, seen through the blue portal in front of the red one.
        box(h, {1.5f, -1.0f, 2.5f}, {1, 0.4f, 0.1f, 1});
        box(h, {-1.5f, 1.0f, -2.5f}, {0.1f, 0.3f, 1, 1});

        engine::GameObject& light = h.createObject("Light");
        light.transform().setPosition({0, 3, 0});
        auto& lamp = light.addComponent<engine::Light>();
        lamp.setType(engine::LightType::Point);
        lamp.setRange(20);

        engine::GameObject& eye = h.createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPositionAndRotation({0.3f, 0.2f, -1}, Quaternion::euler(0, 180, 0));
        eye_ = &eye.addComponent<engine::Camera>();
        eye_->setClearFlags(engine::CameraClearFlags::SolidColor);

        if (!withPortals) return;
        blue_ =
            &buildPortal(h, 0, {0, 0, -kHalf + kWallGap}, Quaternion::identity(), portalMaterial({0.1f, 0.3f, 1, 1}));
        red_ = &buildPortal(h, 1, {0, 0, kHalf - kWallGap}, Quaternion::euler(0, 180, 0),
                            portalMaterial({1, 0.5f, 0.1f, 1}));
        blue_->gameObject().setActive(true);
        red_->gameObject().setActive(true);
    }

    engine::Camera& eye() { return *eye_; }
    play::Portal& blue() { return *blue_; }
    play::Portal& red() { return *red_; }

private:
    static void wall(engine::testing::Harness& h, engine::Vector3 position, engine::Quaternion rotation,
                     engine::Color color) {
        engine::GameObject& object = h.createObject("Wall");
        object.transform().setPositionAndRotation(position, rotation);
        object.transform().setLocalScale({2 * kHalf, 2 * kHalf, 1});
        object.addComponent<engine::MeshFilter>().setMesh(engine::PrimitiveMesh::create(engine::PrimitiveType::Quad));
        object.addComponent<engine::MeshRenderer>().setSharedMaterial(lit(color));
    }
    static void box(engine::testing::Harness& h, engine::Vector3 position, engine::Color color) {
        engine::GameObject& object = h.createObject("Box");
        object.transform().setPosition(position);
        object.addComponent<engine::MeshFilter>().setMesh(engine::PrimitiveMesh::create(engine::PrimitiveType::Cube));
        object.addComponent<engine::MeshRenderer>().setSharedMaterial(lit(color));
    }
    static std::shared_ptr<engine::Material> lit(engine::Color color) {
        auto material = std::make_shared<engine::Material>("Standard");
        material->setColor(color);
        return material;
    }

    engine::Camera* eye_ = nullptr;
    play::Portal* blue_ = nullptr;
    play::Portal* red_ = nullptr;
};

}  // namespace playtest
