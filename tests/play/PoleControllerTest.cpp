// The barrier field: shown with its flaps turned out while on, hidden and folded while off, and stretched back to
// the wall behind it once wired.

#include <vector>

#include "ActuatorFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "play/mechanisms/PoleController.h"

namespace playtest {
namespace {

using engine::Vector3;

// Builds one pole per test. A test places its walls, calls pole() and then wire(), and reads the
// results from the public parts of the controller.
class PoleControllerTest : public ActuatorFixture {
protected:
    static constexpr int kWalls = 8;

    void SetUp() override {
        ActuatorFixture::SetUp();
        engine::Physics::settings().setLayerName(kWalls, "SectorChild");
    }

    // Gives the controller a separate child object for each part, so a test can read activity and
    // pose part by part. The object is switched on last, once the references and Speed are set.
    play::PoleController& pole(const std::vector<level::Output*>& socket0) {
        engine::GameObject& object = mechanism("BarrierField", socket0);
        auto& made = object.addComponent<play::PoleController>();
        auto part = [&](const char* name) -> engine::GameObject& { return h.createObject(name, &object.transform()); };
        made.LR = &part("Line").addComponent<engine::LineRenderer>();
        // The depth of 0 is the template value that stretching replaces. With height 3 and centre
        // 1.5 the box stands on y 0, as does the stop below (3.2 high, centre 1.6).
        made.Collider = &part("Field").addComponent<engine::BoxCollider>(Vector3(2, 3, 0), Vector3(0, 1.5f, 0));
        made.ColliderPortalNormalize =
            &part("PortalStop").addComponent<engine::BoxCollider>(Vector3(2.2f, 3.2f, 0), Vector3(0, 1.6f, 0));
        made.EndBorder = &part("EndBorder").transform();
        made.Speed = 0.5f;
        made.DoorBound1 = &part("Flap1").transform();
        made.DoorBound2 = &part("Flap2").transform();
        made.DoorBoundEnd1 = &part("FlapEnd1").transform();
        made.DoorBoundEnd2 = &part("FlapEnd2").transform();
        object.setActive(true);
        return made;
    }
    // The box is 0.02 thick, so its faces lie 0.01 either side of the given position: a wall at z
    // -6.21 has its near face at -6.2.
    engine::GameObject& wall(Vector3 at, int layer) {
        engine::GameObject& w = h.createObject("Wall");
        w.setLayer(layer);
        w.transform().setPosition(at);
        w.addComponent<engine::BoxCollider>(Vector3(4, 4, 0.02f));
        return w;
    }
    static bool turned(const engine::Ref<engine::Transform>& flap, Vector3 euler) {
        return engine::Quaternion::approximately(flap->localRotation(), engine::Quaternion::euler(euler), 1e-4f);
    }
};

TEST_F(PoleControllerTest, OnRaisesTheFieldAndTurnsTheFlapsOutOffHidesAndFoldsThem) {
    play::PoleController& p = pole({a});
    wire();
    h.runFor(0.6f);
    for (auto* part : {p.LR.get()}) EXPECT_FALSE(part->gameObject().activeSelf());
    EXPECT_FALSE(p.Collider->gameObject().activeSelf());
    EXPECT_FALSE(p.ColliderPortalNormalize->gameObject().activeSelf());
    // The roll of -90.5 or 90 belongs to the flap in both states. Turning out changes just the
    // yaw, from 0 to 25 on the first pair and to -25 on the second.
    EXPECT_TRUE(turned(p.DoorBound1, {0, 0, -90.5f}));
    EXPECT_TRUE(turned(p.DoorBoundEnd2, {0, 0, 90}));
    a->publish(true);
    h.runFor(0.6f);
    EXPECT_TRUE(p.LR->gameObject().activeSelf());
    EXPECT_TRUE(p.Collider->gameObject().activeSelf());
    EXPECT_TRUE(p.ColliderPortalNormalize->gameObject().activeSelf());
    EXPECT_TRUE(turned(p.DoorBound1, {0, 25, -90.5f}));
    EXPECT_TRUE(turned(p.DoorBoundEnd1, {0, 25, -90.5f}));
    EXPECT_TRUE(turned(p.DoorBound2, {0, -25, 90}));
    EXPECT_TRUE(turned(p.DoorBoundEnd2, {0, -25, 90}));
}

TEST_F(PoleControllerTest, TheFieldReachesBackToTheWallBehindIt) {
    // Both walls stand before wire() is called, and the results are read straight after it with no
    // frames run here.
    wall({0, 0, -6.21f}, kWalls);  // its face toward the pole at z -6.2
    wall({0, 0, -3}, 0);           // not a wall cell: passed through
    play::PoleController& p = pole({});
    wire();
    const float d = 6.0f;  // from 0.2 behind the pole
    // The border stops 0.135 short of the wall's face, at z -6.065.
    EXPECT_NEAR(p.EndBorder->position().z, -6.2f + 0.135f, 1e-3f);
    ASSERT_EQ(p.LR->positionCount(), 2);
    EXPECT_NEAR(p.LR->getPosition(0).z, -0.2f, 1e-4f);
    EXPECT_NEAR(p.LR->getPosition(1).z, -6.0f, 1e-3f);
    // The depth is signed: a centre of -3 and a size of -6 describe a box running from z 0 back to
    // -6.
    EXPECT_NEAR(p.Collider->center().z, -d / 2, 1e-3f);
    EXPECT_NEAR(p.Collider->size().z, -d, 1e-3f);
    EXPECT_NEAR(p.ColliderPortalNormalize->center().z, -d / 2, 1e-3f);
    // Stretching may change z alone; the height of the centre has to survive it.
    EXPECT_EQ(p.Collider->center().y, 1.5f);
}

TEST_F(PoleControllerTest, WithoutAWallWithinReachItKeepsItsTemplateSizes) {
    wall({0, 0, -250}, kWalls);
    play::PoleController& p = pole({});
    wire();
    // These repeat the values given in pole(), so changing the template there means changing them
    // here.
    EXPECT_EQ(p.Collider->size(), Vector3(2, 3, 0));
    EXPECT_EQ(p.Collider->center(), Vector3(0, 1.5f, 0));
    EXPECT_EQ(p.EndBorder->localPosition(), Vector3::zero());
}

}  // namespace
}  // namespace playtest
