#pragma once
// A harness scene with helpers to put colliders and bodies in it, stepped in whole physics steps.

#include <string>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/Harness.h"

namespace physicstest {

using namespace engine;

constexpr float kStep = 0.02f;

class PhysicsFixture : public ::testing::Test {
protected:
    engine::testing::Harness h;

    PhysicsWorld& world() { return h.scene().service<PhysicsWorld>(); }

    GameObject& object(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        GameObject& o = h.createObject(name, parent);
        o.transform().setPosition(position);
        return o;
    }

    // A static box collider of full size `size` centred at `position`.
    BoxCollider& box(const std::string& name, Vector3 position, Vector3 size = Vector3::one(), int layer = 0) {
        GameObject& o = object(name, position);
        o.setLayer(layer);
        return o.addComponent<BoxCollider>(size);
    }

    // A floor whose top face lies at height y.
    BoxCollider& floor(float y = 0.0f, Vector3 size = {40.0f, 1.0f, 40.0f}) {
        return box("Floor", {0.0f, y - size.y * 0.5f, 0.0f}, size);
    }

    // A dynamic body with a box collider.
    RigidBody& dynamicBox(const std::string& name, Vector3 position, Vector3 size = Vector3::one()) {
        GameObject& o = object(name, position);
        o.addComponent<BoxCollider>(size);
        return o.addComponent<RigidBody>();
    }

    // Frames of one physics step each.
    void physicsSteps(int steps) { h.steps(steps, kStep); }
    void physicsSeconds(float seconds) { physicsSteps(static_cast<int>(seconds / kStep + 0.5f)); }
};

}  // namespace physicstest
