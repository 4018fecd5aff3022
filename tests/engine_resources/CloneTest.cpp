/*
 * Checks that cloning an object copies its whole tree, with components, values and references. The
 * fixture builds a small tree in which a switch refers to parts inside the tree, to itself and to
 * a lamp outside it. Each test clones that tree or a variation of it and inspects the copy. A
 * journal written by the test components shows when the copies wake up. Component types have to be
 * registered before cloning, since an unknown type makes the cloner refuse.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Scene.h"
#include "engine/resources/ObjectCloner.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::LogKind;
using engine::Quaternion;
using engine::Vector3;
using engine::resources::ObjectCloner;
using namespace resourcetest;

// Never registered, so one such component anywhere in a tree is enough to have the clone refused.
struct Unregistered : engine::Behaviour {};

class CloneTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestTypes();
        // beam (TestSwitch) ── lamp (TestLamp)
        //                   └─ Knob (inactive, disabled TestLamp)
        beam = &h.createObject("beam");
        beam->setTag("Laser");
        beam->setLayer(4);
        lamp = &h.createObject("lamp", &beam->transform());
        lamp->transform().setLocalPosition({0, 1, 0});
        knob = &h.createObject("Knob", &beam->transform());
        knob->setActive(false);
        // Stands outside the tree under the beam, so references to it must come through a clone
        // unchanged.
        outside = &h.createObject("receiver").addComponent<TestLamp>();

        auto& lampPart = lamp->addComponent<TestLamp>();
        lampPart.Intensity = 3;
        lampPart.Tint.g = 0.5f;
        lampPart.Bulb = std::make_shared<Mesh>(Mesh{"Meshes/Glow"});
        knob->addComponent<TestLamp>().setEnabled(false);
        sw = &beam->addComponent<TestSwitch>();
        sw->Delay = 2;
        sw->Target = &lampPart;
        // One lamp inside the tree and one outside it in the same list, so that redirected and
        // kept references are checked side by side and in order.
        sw->Lamps = {&lampPart, outside};
        sw->Panel = knob;
        sw->Knob = &knob->transform();
        sw->Self = beam;
        // Building the original wakes its components too. Clearing here leaves the journal with
        // the events of the clone alone.
        journal().clear();
    }

    engine::testing::Harness h;
    GameObject* beam = nullptr;
    GameObject* lamp = nullptr;
    GameObject* knob = nullptr;
    TestLamp* outside = nullptr;
    TestSwitch* sw = nullptr;
};

TEST_F(CloneTest, CopiesTheTreeWithReferencesIntoTheClone) {
    GameObject* copy = ObjectCloner::clone(*beam, {0, 0, 7}, Quaternion::euler(0, 180, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "beam(Clone)");
    EXPECT_EQ(copy->tag(), "Laser");
    EXPECT_EQ(copy->layer(), 4);
    // The pose given to the call replaces that of the original. The position is compared with a
    // tolerance because it is a computed float.
    EXPECT_LT((copy->transform().position() - Vector3{0, 0, 7}).magnitude(), 1e-5f);
    ASSERT_EQ(copy->transform().childCount(), 2u);
    GameObject& lampCopy = copy->transform().getChild(0)->gameObject();
    GameObject& knobCopy = copy->transform().getChild(1)->gameObject();
    EXPECT_EQ(lampCopy.name(), "lamp");
    EXPECT_EQ(knobCopy.name(), "Knob");
    EXPECT_EQ(lampCopy.transform().localPosition(), (Vector3{0, 1, 0}));
    EXPECT_FALSE(knobCopy.activeSelf());
    EXPECT_FALSE(knobCopy.getComponent<TestLamp>()->enabled());

    auto* swCopy = copy->getComponent<TestSwitch>();
    ASSERT_NE(swCopy, nullptr);
    ASSERT_NE(swCopy, sw);
    EXPECT_EQ(swCopy->Delay, 2.0f);
    // References into the tree are redirected to the matching part of the copy, whether they name
    // a component, an object, a transform or the root itself.
    EXPECT_EQ(swCopy->Target.get(), lampCopy.getComponent<TestLamp>());
    ASSERT_EQ(swCopy->Lamps.size(), 2u);
    EXPECT_EQ(swCopy->Lamps[0].get(), lampCopy.getComponent<TestLamp>());
    EXPECT_EQ(swCopy->Lamps[1].get(), outside) << "a reference out of the tree is kept";
    EXPECT_EQ(swCopy->Panel.get(), &knobCopy);
    EXPECT_EQ(swCopy->Knob.get(), &knobCopy.transform());
    EXPECT_EQ(swCopy->Self.get(), copy);
    EXPECT_EQ(lampCopy.getComponent<TestLamp>()->Intensity, 3.0f);
    // The mesh is a shared asset: the copy points to the same one instead of getting its own.
    EXPECT_EQ(lampCopy.getComponent<TestLamp>()->Bulb, lamp->getComponent<TestLamp>()->Bulb);

    // Knob does not appear, because its object is inactive and so its lamp is not woken.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"beam(Clone).awake", "beam(Clone).enable", "lamp.awake", "lamp.enable"}))
        << "woken before the call returns, parents first";
    EXPECT_TRUE(swCopy->sawTreeAtAwake) << "references and values were in place at awake";
    EXPECT_EQ(sw->Target.get(), lamp->getComponent<TestLamp>()) << "the original is untouched";
}

// The clone is placed under a part of its own original. Its local position stays (3, 0, 0), so it
// moves in the world: beam at (3, 0, 0), lamp at (0, 1, 0) within it, and the clone at (6, 1, 0).
TEST_F(CloneTest, UnderAParentKeepsTheLocalPoseAndIntoItsOwnOriginalCopiesOnce) {
    beam->transform().setPosition({3, 0, 0});
    GameObject* inside = ObjectCloner::clone(*beam, &lamp->transform());
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->transform().parent(), &lamp->transform());
    EXPECT_EQ(inside->transform().localPosition(), (Vector3{3, 0, 0}));
    EXPECT_EQ(inside->transform().childCount(), 2u);
    // The original lamp now has the clone as a child, but the copied lamp has none. The set of
    // objects to copy must not grow while copies are being attached, or the copying would feed on
    // itself.
    EXPECT_EQ(inside->transform().getChild(0)->childCount(), 0u) << "the clone is not part of what it copies";
}

TEST_F(CloneTest, DestroyedPartsAreLeftOut) {
    // No frame runs after this, so the knob is merely marked as destroyed when the clone is made.
    // It must be skipped all the same, leaving the lamp as the one child.
    h.runtime().destroy(knob);
    GameObject* copy = ObjectCloner::clone(*beam);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().childCount(), 1u);
    EXPECT_FALSE(copy->getComponent<TestSwitch>()->Panel) << "it pointed at a destroyed object";
}

// The offending component sits on a child, yet the whole clone is refused. Comparing object counts
// shows that no half-built copy stays in the scene.
TEST_F(CloneTest, RefusalsMakeNothing) {
    lamp->addComponent<Unregistered>();
    std::size_t before = h.scene().objectCount();
    EXPECT_EQ(ObjectCloner::clone(*beam), nullptr);
    EXPECT_TRUE(h.logged(LogKind::Error,
                         "'beam' was not cloned: object 'lamp' has a component of a type that is not "
                         "registered ((anonymous namespace)::Unregistered)"));

    GameObject& gone = h.createObject("gone");
    // The destroyed object still counts, since no frame has run to remove it.
    ++before;
    h.runtime().destroy(&gone);
    EXPECT_EQ(ObjectCloner::clone(gone), nullptr);
    EXPECT_TRUE(h.logged(LogKind::Error, "'gone' was not cloned: it was destroyed"));
    EXPECT_EQ(h.scene().objectCount(), before);
}

}  // namespace
