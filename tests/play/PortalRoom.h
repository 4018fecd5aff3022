#pragma once
// A headless room for the portal tests: a main camera, a player body standing in for the real one (it records the
// crossings it is asked for), wall cells, loose bodies and a blue (id 0) and red (id 1) portal built as the
// content builds them: trigger box, surface tagged "PortalReyTake" with its material, and a view camera.

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "play/portals/Portal.h"
#include "play/portals/PortalPassage.h"
#include "play/portals/PortalTraveller.h"

namespace playtest {

class RecordingTraveller : public play::PortalTraveller {
public:
    std::map<int, ColliderList> lists;
    engine::Vector3 prediction{0.0f, 0.0f, 10.0f};
    engine::Collider* carried = nullptr;
    int crossings = 0;

    ColliderList& IgnoredFor(int portalId) override { return lists[portalId]; }
    float Size() const override { return 1.0f; }
    engine::Vector3 PositionPrediction() const override { return prediction; }
    engine::Vector3 GravityVector() const override { return {0.0f, -9.81f, 0.0f}; }
    engine::Collider* CarriedCollider() const override { return carried; }
    void Cross(const play::PortalPassage&, engine::Vector3 position, engine::Quaternion rotation,
               const engine::AudioClipRef&) override {
        ++crossings;
        transform().setPositionAndRotation(position, rotation);
        prediction = position;
    }
};

class PortalRoom : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    engine::testing::Harness h;
    engine::Camera* eye = nullptr;
    RecordingTraveller* player = nullptr;
    engine::prefs::MemoryPreferenceStore* prefs = nullptr;

    void SetUp() override;

    // A closed portal (started, so inactive) at the pose, facing its forward out of its wall.
    play::Portal& portal(int id, engine::Vector3 position, engine::Quaternion rotation);
    engine::BoxCollider& wall(const std::string& tag, engine::Vector3 position, engine::Vector3 size,
                              engine::Quaternion rotation = engine::Quaternion::identity());
    // A loose cube tagged "Take" floating without gravity.
    engine::RigidBody& cube(engine::Vector3 position);
    void physicsSteps(int n) { h.steps(n, kStep); }
    static void open(play::Portal& portal) { portal.gameObject().setActive(true); }
    static void close(play::Portal& portal) { portal.gameObject().setActive(false); }
};

}  // namespace playtest
