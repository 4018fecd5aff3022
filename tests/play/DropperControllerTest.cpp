// The cube dropper: the push by direction, the drop of a held cube with the hatch opening and closing, the drop
// again of every respawned cube while on, and the held cube kept while off.

#include <memory>
#include <string>
#include <vector>

#include "ActuatorFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "play/carrying/CubeTransperent.h"
#include "play/mechanisms/DropperController.h"

namespace playtest {
namespace {

using engine::Vector3;

// Checks how hard the dropper pushes its cube, and then drives a whole dropper through drops,
// respawns and switching. The first test calls the static impulse function alone. The others build
// a mechanism with a kinematic cube, a hatch collider and two flaps, then call wire() to connect
// it to its sources. From there a published source value or a respawn of the cube decides whether
// the cube is let go, and the checks read the cube's body, the hatch, the flaps and the lamp
// material.
TEST(DropperImpulse, FullAlongGravityHalfAcrossItAndNoneAgainstIt) {
    struct Case {
        std::string what;
        Vector3 forward, gravity;
        float speed;
    };
    // The expected speeds fit 4 * (1 + cos) / 2, where cos is taken between forward and gravity: 1
    // gives 4, 0 gives 2 and -1 gives 0. The length of gravity does not count, since a gravity of
    // 3 along forward still gives the full 4, and zero gravity is treated like the sideways case.
    const Vector3 g{0, -9.81f, 0};
    const std::vector<Case> cases = {
        {"pointing down", {0, -1, 0}, g, 4.0f},
        {"pointing sideways", {1, 0, 0}, g, 2.0f},
        {"pointing up", {0, 1, 0}, g, 0.0f},
        {"down a tilted gravity", {0, 0, 1}, {0, 0, 3}, 4.0f},
        {"no gravity", {0, -1, 0}, Vector3::zero(), 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 push = play::DropperController::dropImpulse(c.forward, c.gravity, 4.0f);
        EXPECT_NEAR(push.magnitude(), c.speed, 1e-5f);
        // A zero push has no direction to normalize, so the upward case checks its length only.
        if (c.speed > 0) {
            EXPECT_NEAR(Vector3::dot(push.normalized(), c.forward), 1.0f, 1e-5f);
        }
    }
}

class DropperControllerTest : public ActuatorFixture {
protected:
    std::shared_ptr<engine::Material> lit = std::make_shared<engine::Material>("On");
    std::shared_ptr<engine::Material> dark = std::make_shared<engine::Material>("Off");
    play::CubeTransperent* cube = nullptr;

    play::DropperController& dropper(const std::vector<level::Output*>& socket0) {
        engine::GameObject& object = mechanism("Dropper", socket0);
        // On the ceiling: its forward points up, out of the room.
        object.transform().setPositionAndRotation({0, 4, 0}, engine::Quaternion::euler(270, 0, 0));
        engine::GameObject& held = h.createObject("Cube", &object.transform());
        // With forward pointing up, local -Z is down in the world: the cube hangs at y 3.5 and the
        // hatch, one unit out, at y 3, so the cube must pass the hatch to fall.
        held.transform().setLocalPosition({0, 0, -0.5f});
        held.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
        auto& body = held.addComponent<engine::RigidBody>();
        // Kinematic stands for held in these tests: held() reads this flag, and a drop shows as
        // its clearing.
        body.setKinematic(true);
        cube = &held.addComponent<play::CubeTransperent>();
        auto& made = object.addComponent<play::DropperController>();
        made.cubeTransparency = cube;
        made.boxCollider = &h.createObject("Hatch", &object.transform()).addComponent<engine::BoxCollider>();
        made.boxCollider->transform().setLocalPosition({0, 0, -1});
        made.meshRendererLighet = &object.addComponent<engine::MeshRenderer>();
        made.activeMaterial = lit;
        made.inactiveMaterial = dark;
        for (int i = 0; i < 2; ++i)
            made.animatedBones.push_back(&h.createObject("Flap", &object.transform()).transform());
        made.maxDropSpeed = 4.0f;
        made.rotationSpeed = 0.2f;
        // Activation comes last, after the cube, hatch, lamp, flaps and speeds have been assigned.
        object.setActive(true);
        return made;
    }
    bool flapsAt(const play::DropperController& d, Vector3 euler) {
        for (const auto& flap : d.animatedBones)
            if (!engine::Quaternion::approximately(flap->localRotation(), engine::Quaternion::euler(euler), 1e-4f))
                return false;
        return true;
    }
    bool held() const { return cube->rigidbody->isKinematic(); }
};

TEST_F(DropperControllerTest, AnUnwiredDropperDropsItsCubeAndClosesItsHatchAgain) {
    play::DropperController& d = dropper({});
    wire();
    EXPECT_FALSE(held());
    EXPECT_FALSE(d.boxCollider->enabled()) << "the hatch is open";
    EXPECT_EQ(d.meshRendererLighet->sharedMaterial(), lit);
    // The hatch is looked at twice: 0.3 s after wiring the flaps stand at 55 degrees, and 0.5 s
    // later they are back at 0 with the collider on again.
    h.runFor(0.3f);
    EXPECT_TRUE(flapsAt(d, {0, 55, 0}));
    EXPECT_LT(cube->rigidbody->velocity().y, 0.0f) << "falling";
    h.runFor(0.5f);
    EXPECT_TRUE(d.boxCollider->enabled());
    EXPECT_TRUE(flapsAt(d, {0, 0, 0}));
}

TEST_F(DropperControllerTest, WhileOnEveryRespawnedCubeDropsAtOnceWhileOffItIsKept) {
    // Set before wire(), so the dropper finds its source already on and no publish is needed for
    // the first drop.
    a->boolOutput = true;
    play::DropperController& d = dropper({a});
    wire();
    // A full second lets the first opening finish, so the disabled collider seen after the respawn
    // belongs to the second drop.
    h.runFor(1.0f);
    EXPECT_FALSE(held());
    cube->StartSpawn();
    EXPECT_FALSE(held()) << "dropped again at once";
    EXPECT_FALSE(d.boxCollider->enabled());

    h.runFor(1.0f);
    a->publish(false);
    EXPECT_EQ(d.meshRendererLighet->sharedMaterial(), dark);
    cube->StartSpawn();
    h.runFor(1.0f);
    EXPECT_TRUE(held()) << "kept while off";
    EXPECT_TRUE(d.boxCollider->enabled());
    a->publish(true);
    EXPECT_FALSE(held());
    // The cube is already free here, so the repeated value must leave it as it is.
    a->publish(true);
    EXPECT_FALSE(held()) << "a repeated event drops nothing more";
}

TEST_F(DropperControllerTest, ADropperThatIsOffKeepsItsCube) {
    play::DropperController& d = dropper({a});
    wire();
    h.runFor(1.0f);
    EXPECT_TRUE(held());
    EXPECT_EQ(d.meshRendererLighet->sharedMaterial(), dark);
    EXPECT_TRUE(flapsAt(d, {0, 0, 0}));
}

}  // namespace
}  // namespace playtest
