#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Behaviour;
using engine::BoxCollider;
using engine::Collider;
using engine::Component;
using engine::RigidBody;
using engine::SphereCollider;

// An interface before the behaviour base, so that a behaviour found by its family sits at an offset from the
// start of the object.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};

class ListeningBehaviour : public Listener, public Behaviour {};

// Behaviours, colliders and bodies are looked up by a family bit rather than by dynamic_cast: each lookup must give
// what dynamic_cast gives, at the right address, and nothing for the transform or for components of other kinds.
TEST(ComponentLookup, FamiliesAreFoundAsTheirOwnTypesAndAtTheRightAddress) {
    engine::testing::Harness h;
    engine::GameObject& object = h.createObject("Crate");
    auto& listening = object.addComponent<ListeningBehaviour>();
    auto& box = object.addComponent<BoxCollider>();
    auto& sphere = object.addComponent<SphereCollider>();
    auto& body = object.addComponent<RigidBody>();

    EXPECT_EQ(object.getComponent<Behaviour>(), static_cast<Behaviour*>(&listening));
    EXPECT_EQ(object.getComponent<Listener>(), static_cast<Listener*>(&listening));
    EXPECT_EQ(object.getComponent<Collider>(), static_cast<Collider*>(&box));
    EXPECT_EQ(object.getComponent<SphereCollider>(), &sphere);
    EXPECT_EQ(object.getComponent<RigidBody>(), &body);
    EXPECT_EQ(object.getComponents<Behaviour>(), (std::vector<Behaviour*>{&listening, &box, &sphere, &body}));
    EXPECT_EQ(object.getComponents<Collider>(), (std::vector<Collider*>{&box, &sphere}));
    EXPECT_EQ(object.getComponents<Component>().front(), &object.transform());

    for (const auto& component : object.components()) {
        Component* c = component.get();
        SCOPED_TRACE(typeid(*c).name());
        EXPECT_EQ(engine::componentAs<Behaviour>(c), dynamic_cast<Behaviour*>(c));
        EXPECT_EQ(engine::componentAs<Collider>(c), dynamic_cast<Collider*>(c));
        EXPECT_EQ(engine::componentAs<RigidBody>(c), dynamic_cast<RigidBody*>(c));
        EXPECT_EQ(engine::componentAs<BoxCollider>(c), dynamic_cast<BoxCollider*>(c));
    }
    Component* transform = &object.transform();
    EXPECT_EQ(engine::componentAs<Behaviour>(transform), nullptr);
    EXPECT_EQ(object.getComponent<engine::Transform>(), &object.transform());

    engine::destroy(&box);
    EXPECT_EQ(object.getComponent<Collider>(), static_cast<Collider*>(&sphere)) << "a destroyed collider is not found";
}

}  // namespace
