// Physics components as templates carry them: the values a template sets are the ones the physics world uses.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ComponentTypes.h"
#include "engine/resources/ObjectCloner.h"
#include "engine/resources/Templates.h"
#include "engine/testing/ContentRoot.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::LogKind;
using engine::Physics;
using engine::RaycastHit;
using engine::TriggerHits;
using engine::Vector3;
using engine::resources::Templates;
using Json = nlohmann::ordered_json;

constexpr Vector3 kForward{0, 0, 1};

class PhysicsContentTest : public ::testing::Test {
protected:
    // Component types are looked up by name, both by templates and by ComponentTypes::find below,
    // so they are registered before each test body runs.
    void SetUp() override { engine::registerPhysicsTypes(); }

    // The object a ray along +Z from `origin` hits first (triggers ignored), or nullptr.
    static GameObject* hitFrom(Vector3 origin, TriggerHits triggers = TriggerHits::Ignore) {
        RaycastHit hit;
        // The ray reaches 100 units on the default raycast layers, so a nullptr result means
        // nothing was hit within that reach.
        if (!Physics::raycast(origin, kForward, hit, 100.0f, engine::PhysicsSettings::kDefaultRaycastLayers, triggers))
            return nullptr;
        return hit.gameObject();
    }

    engine::testing::Harness h;

private:
    // Declared after h, so it is constructed after the harness and destroyed before it.
    engine::testing::ContentRoot content_{CELLGATE_SOURCE_DIR "/content"};
};

TEST_F(PhysicsContentTest, ABoxSizedByItsTemplateIsWhatRaysHit) {
    GameObject* wall = Templates::instantiate("Tests/Wall");
    ASSERT_NE(wall, nullptr);
    auto* box = wall->getComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), (Vector3{4, 2, 0.5f}));
    EXPECT_EQ(box->center(), (Vector3{0, 1, 0}));

    // The box spans x -2..2, y 0..2 and z 4.75..5.25; a unit box at the origin would be missed by both rays.
    RaycastHit hit;
    // x 1.5 lies inside the half width of 2, and y 1.9 lies just under the top at 1 + 1 = 2. The
    // distance is the wall's z of 5 less half the depth, 5 - 0.25 = 4.75.
    ASSERT_TRUE(Physics::raycast({1.5f, 1.9f, 0}, kForward, hit));
    EXPECT_EQ(hit.gameObject(), wall);
    EXPECT_NEAR(hit.distance, 4.75f, 1e-4f);
    // With the centre left at the origin the box would span y -1..1 and this ray would hit it.
    EXPECT_EQ(hitFrom({1.5f, -0.5f, 0}), nullptr) << "the centre moved the box up";
    EXPECT_EQ(hitFrom({2.1f, 1.0f, 0}), nullptr);

    GameObject& zone = wall->transform().find("Zone")->gameObject();
    EXPECT_TRUE(zone.getComponent<engine::SphereCollider>()->isTrigger());
    // The zone is met before the wall along this ray, so it is the first hit once triggers count.
    // The same ray with the default argument goes on to the wall.
    EXPECT_EQ(hitFrom({0, 1, 0}, TriggerHits::Include), &zone);
    EXPECT_EQ(hitFrom({0, 1, 0}), wall) << "a ray that ignores triggers passes the trigger";
}

TEST_F(PhysicsContentTest, MaterialsBodiesAndCapsulesTakeTheirSettings) {
    GameObject* wall = Templates::instantiate("Tests/Wall");
    ASSERT_NE(wall, nullptr);
    const auto& ice = wall->getComponent<engine::BoxCollider>()->material();
    ASSERT_TRUE(ice);
    EXPECT_EQ(ice->friction, 0.05f);
    EXPECT_EQ(ice->bounciness, 0.5f);
    EXPECT_EQ(ice->frictionCombine, engine::MaterialCombine::Minimum);
    EXPECT_EQ(ice->bounceCombine, engine::MaterialCombine::Average);
    // Loading the asset by its path must give the very material the collider holds, so every user
    // of the path shares one instance.
    EXPECT_EQ(engine::resources::Assets::load<engine::PhysicsMaterial>("Tests/Physics/Ice"), ice);

    GameObject& crate = wall->transform().find("Crate")->gameObject();
    auto* body = crate.getComponent<engine::RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass(), 3.0f);
    EXPECT_EQ(body->drag(), 0.5f);
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->constraints(), engine::Freeze::Rotation);
    auto* capsule = crate.getComponent<engine::CapsuleCollider>();
    EXPECT_EQ(capsule->direction(), engine::Axis::Z);
    EXPECT_EQ(capsule->height(), 3.0f);
    EXPECT_EQ(capsule->attachedRigidbody(), body);
    // The capsule lies along Z from z -1.5 to 1.5 around the crate at x 10.
    EXPECT_EQ(hitFrom({10.0f, 0, -5}), &crate);
    // A capsule standing along Y with height 3 would reach y 1.5 and stop this ray. Lying along Z
    // it shows the ray only its round cross-section, which ends below 0.4.
    EXPECT_EQ(hitFrom({10.0f, 0.4f, -5}), nullptr);

    // Ten steps give the physics world the chance to write a pose back to the transform, which
    // must still equal the template's position exactly.
    h.steps(10, 0.02f);
    EXPECT_EQ(crate.transform().position(), (Vector3{10, 0, 5})) << "kinematic: it stays where it was put";
}

TEST_F(PhysicsContentTest, AClonedBoxKeepsItsSizeInTheWorld) {
    GameObject* wall = Templates::instantiate("Tests/Wall");
    ASSERT_NE(wall, nullptr);
    GameObject* copy = engine::resources::ObjectCloner::clone(*wall, {20, 0, 5}, engine::Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    // The copy stands at x 20, so its box spans x 18..22 and y 0..2 and the ray at 21.5, 1.9 falls
    // inside. A unit box around the copy's position would end at x 20.5 and be missed.
    EXPECT_EQ(hitFrom({21.5f, 1.9f, 0}), copy);
    // Cloning shares the material instead of duplicating it, so a change made through one wall's
    // material shows on the other.
    EXPECT_EQ(copy->getComponent<engine::BoxCollider>()->material(),
              wall->getComponent<engine::BoxCollider>()->material());
}

// Each case sets one field on a freshly created component that belongs to no object, and compares
// the whole error text. The last part loads a full template with a bad value.
TEST_F(PhysicsContentTest, BadValuesAndAssetsNameTheFieldAndLoadNothing) {
    struct Case {
        const char* type;
        const char* field;
        const char* value;
        const char* reason;
    };
    const Case cases[] = {
        {"BoxCollider", "size", R"("big")", "size: expected an object"},
        {"BoxCollider", "isTrigger", "1", "isTrigger: expected true or false"},
        {"CapsuleCollider", "direction", R"("W")", R"(direction: "W" is not one of "X", "Y", "Z")"},
        {"RigidBody", "constraints", R"("Everything")",
         R"(constraints: "Everything" is not one of "None", )"
         R"("PositionX", "PositionY", "PositionZ", "RotationX", )"
         R"("RotationY", "RotationZ", "Position", "Rotation", "All")"},
        {"SphereCollider", "material", R"({"asset":"Tests/Physics/Nowhere"})",
         R"(material: asset "Tests/Physics/Nowhere" not found)"},
        {"BoxCollider", "material", R"({"asset":"Tests/Broken/BadIce"})",
         R"(material: asset "Tests/Broken/BadIce" not found)"},
    };
    for (const auto& c : cases) {
        const auto* type = engine::resources::ComponentTypes::find(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        auto component = type->create();
        // The value is JSON text, so a string case carries its own quotes, and 1 arrives as a
        // number, which a bool field refuses.
        auto status = type->fields->set(*component, c.field, Json::parse(c.value));
        ASSERT_FALSE(status) << c.type << "." << c.field;
        EXPECT_EQ(status.error(), c.reason);
    }
    EXPECT_TRUE(h.logged(LogKind::Error, "Data asset 'Tests/Physics/Nowhere' not found"));
    // The field error reads "not found" for BadIce just as for Nowhere. Only the log tells that
    // BadIce failed on its bounceCombine value.
    EXPECT_TRUE(h.logged(LogKind::Error, "bounceCombine: \"Sometimes\" is not one of"));

    // One bad field fails the whole template: the result is nullptr rather than a wall with a
    // default box, and the log names the object, the component and the path down to size.x.
    EXPECT_EQ(Templates::instantiate("Tests/Broken/BadWall"), nullptr);
    EXPECT_TRUE(h.logged(LogKind::Error, "object 'BadWall', component 'BoxCollider': size.x: expected a number"));
    // The ray runs from z -10 to z 90 through the origin, so a half-built object left there with a
    // collider would be hit.
    EXPECT_EQ(hitFrom({0, 0, -10}), nullptr) << "nothing is made";
}

}  // namespace
