/*
 * Copies templates, which are JSON object trees in the content root, into the harness's scene and
 * checks the result. The good cases use the "Tests/SwitchBoard" template, and a shared helper
 * compares a copy's values and references with the objects found under that same copy. The failure
 * and caching cases write their own files into a TempContent root, which replaces the usual root
 * for as long as it lives. Wake order is read from the journal shared by the test components, so
 * it is cleared before each test.
 */
#include <gtest/gtest.h>

#include "TempContent.h"
#include "TestComponents.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::LogKind;
using engine::Quaternion;
using engine::Vector3;
using engine::resources::Templates;
using namespace resourcetest;

// Poses that pass through rotations and parent transforms pick up float rounding, so they are
// compared by distance, with less than 0.0001 counting as equal.
bool near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-4f; }

// The component values of a "Tests/SwitchBoard" copy, its references pointing into that copy.
void expectValuesAndReferences(GameObject* board) {
    // Expects a board that has both of these children. Everything below is looked up from the
    // board passed in, so a reference into another copy or into the template itself fails the
    // comparison.
    GameObject& lamp = board->transform().find("Lamp")->gameObject();
    GameObject& spare = board->transform().find("Spare")->gameObject();
    engine::Transform* knob = board->transform().find("Panel/Knob");
    // A failed ASSERT leaves only this helper; the calling test carries on after it.
    ASSERT_NE(knob, nullptr);
    auto* sw = board->getComponent<TestSwitch>();
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->Delay, 0.5f);
    EXPECT_EQ(sw->Target.get(), lamp.getComponent<TestLamp>());
    ASSERT_EQ(sw->Lamps.size(), 2u);
    EXPECT_EQ(sw->Lamps[0].get(), lamp.getComponent<TestLamp>());
    EXPECT_EQ(sw->Lamps[1].get(), spare.getComponent<TestLamp>());
    EXPECT_EQ(sw->Panel.get(), &board->transform().find("Panel")->gameObject());
    // Panel and Knob name objects in the same way in the file, but Knob is a transform reference
    // and Panel an object reference, so the expected pointers differ in kind.
    EXPECT_EQ(sw->Knob.get(), knob);
    EXPECT_EQ(sw->Self.get(), board);

    auto* tint = lamp.getComponent<TestLamp>();
    EXPECT_EQ(tint->Tint, (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(tint->Intensity, 1.0f) << "a field the file leaves out keeps its default";
    ASSERT_TRUE(tint->Bulb);
    EXPECT_EQ(tint->Bulb->name, "Meshes/Bulb");
    // Shared pointers compare by address, so this asks for the same Mesh instance and not merely
    // for one with an equal name.
    EXPECT_EQ(spare.getComponent<TestLamp>()->Bulb, tint->Bulb) << "one asset per name, shared";
    EXPECT_FALSE(spare.getComponent<TestLamp>()->enabled());
}

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestTypes();
        journal().clear();
    }
    // A new harness is made for each test, so scene contents and logs do not carry over from one
    // to the next.
    engine::testing::Harness h;
};

TEST_F(TemplateTest, BuildsTheTreeWithValuesAndReferencesInsideIt) {
    GameObject* board = Templates::instantiate("Tests/SwitchBoard", {10, 0, 0}, Quaternion::euler(0, 90, 0));
    ASSERT_NE(board, nullptr);
    // A copy is renamed with the "(Clone)" suffix, unlike the objects of a loaded scene, which
    // keep their names.
    EXPECT_EQ(board->name(), "SwitchBoard(Clone)");
    EXPECT_EQ(board->tag(), "SaveObject");
    EXPECT_EQ(board->layer(), 9);
    EXPECT_TRUE(near(board->transform().position(), {10, 0, 0})) << "the given pose replaces the root's own";
    EXPECT_TRUE(near(board->transform().eulerAngles(), {0, 90, 0}));
    // The call passes a position and a rotation only, so the scale still comes from the template.
    EXPECT_EQ(board->transform().localScale(), (Vector3{2, 2, 2}));

    GameObject& lamp = board->transform().find("Lamp")->gameObject();
    GameObject& spare = board->transform().find("Spare")->gameObject();
    engine::Transform* knob = board->transform().find("Panel/Knob");
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(lamp.tag(), "Light");
    // The lamp sits 2 above the root's (10, 0, 0). The root's quarter turn is about y, so it
    // leaves an offset along y where it was.
    EXPECT_TRUE(near(lamp.transform().position(), {10, 2, 0})) << "child pose is local to the root";
    EXPECT_FALSE(spare.activeSelf());
    EXPECT_TRUE(near(knob->localEulerAngles(), {0, 90, 0}));

    expectValuesAndReferences(board);
}

TEST_F(TemplateTest, EveryCopyGetsTheValuesAndReferencesIntoItsOwnTree) {
    // Values are decoded once per template; copies after the first must still come out whole and self-contained.
    GameObject* copies[] = {Templates::instantiate("Tests/SwitchBoard"), Templates::instantiate("Tests/SwitchBoard"),
                            Templates::instantiate("Tests/SwitchBoard")};
    // Looks the lamp up afresh under the given board, so each call reaches that copy's own
    // component.
    auto lampOf = [](GameObject* board) {
        return board->transform().find("Lamp")->gameObject().getComponent<TestLamp>();
    };
    for (GameObject* board : copies) {
        ASSERT_NE(board, nullptr);
        // The second and third copies go through the same full check as the first, which would
        // catch references left pointing into an earlier copy.
        expectValuesAndReferences(board);
        EXPECT_EQ(lampOf(board)->Bulb, lampOf(copies[0])->Bulb) << "one asset per name, shared by every copy";
    }
    // A copy's values are its own: changing one leaves the next copy at the template's values.
    lampOf(copies[0])->Tint = engine::Color::white();
    // Made after the first copy's lamp was turned white. If copies wrote through to the stored
    // values, this one would be white as well instead of (1, 0.5, 0, 1).
    GameObject* next = Templates::instantiate("Tests/SwitchBoard");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(lampOf(next)->Tint, (engine::Color{1, 0.5f, 0, 1}));
}

TEST_F(TemplateTest, EveryActiveBehaviourWakesAfterTheTreeExistsAndBeforeTheCallReturns) {
    GameObject* board = Templates::instantiate("Tests/SwitchBoard", {}, Quaternion::identity());
    ASSERT_NE(board, nullptr);
    // Read straight after the call with no step in between, so the hooks must have run inside
    // instantiate. The root comes before its child, and each object's enable follows its own awake
    // before the next object wakes.
    EXPECT_EQ(journal(), (std::vector<std::string>{"SwitchBoard(Clone).awake", "SwitchBoard(Clone).enable",
                                                   "Lamp.awake", "Lamp.enable"}))
        << "the inactive Spare waits until it is activated";
    EXPECT_TRUE(board->getComponent<TestSwitch>()->sawTreeAtAwake);

    // Drops the entries of the build, leaving only what the activation adds.
    journal().clear();
    board->transform().find("Spare")->gameObject().setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Spare.awake"})) << "disabled: wakes, is not enabled";
}

TEST_F(TemplateTest, UnderAParentAtAWorldPoseOrAtTheTemplatesOwnPose) {
    GameObject& holder = h.createObject("holder");
    // The offset of 100 along z makes world and local positions differ, so the checks below can
    // tell which of the two was used.
    holder.transform().setPosition({0, 0, 100});
    GameObject* placed =
        Templates::instantiate("Tests/SwitchBoard", {1, 2, 3}, Quaternion::identity(), &holder.transform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().parent(), &holder.transform());
    // A pose given together with a parent is a world pose. Had it been taken as local, the copy
    // would be at (1, 2, 103).
    EXPECT_TRUE(near(placed->transform().position(), {1, 2, 3}));

    // Without a pose the template's own position is kept and read relative to the parent: local
    // (5, 5, 5) under a holder at z 100 gives world (5, 5, 105).
    GameObject* own = Templates::instantiate("Tests/SwitchBoard", &holder.transform());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->transform().localPosition(), (Vector3{5, 5, 5}));
    EXPECT_TRUE(near(own->transform().position(), {5, 5, 105}));
    EXPECT_EQ(&own->scene(), &h.scene());

    GameObject* atRoot = Templates::instantiate("Tests/SwitchBoard");
    ASSERT_NE(atRoot, nullptr);
    EXPECT_EQ(atRoot->transform().parent(), nullptr);
    // A copy without a parent becomes a root object and goes to the end of the root list.
    EXPECT_EQ(h.scene().rootObjects().back(), atRoot);
}

TEST_F(TemplateTest, ADestroyedParentMakesNothing) {
    GameObject& holder = h.createObject("holder");
    h.runtime().destroy(&holder);
    // Counted after the destroy call, so the comparison below covers only what instantiate does,
    // whatever destroy did to the count.
    std::size_t before = h.scene().objectCount();
    EXPECT_EQ(Templates::instantiate("Tests/SwitchBoard", {}, Quaternion::identity(), &holder.transform()), nullptr);
    EXPECT_TRUE(h.logged(LogKind::Error, "its parent was destroyed"));
    EXPECT_EQ(h.scene().objectCount(), before);
}

// Each failure logs one error that names the file and the place, and makes no object at all.
TEST_F(TemplateTest, FailuresNameTheFileAndPlaceAndMakeNothing) {
    // The error is a fragment to be found inside the logged text, not the whole message; the
    // file's path is checked separately for every case.
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file
        const char* error;
    };
    // A message leads from the object to the field: 'Root/Leaf' is the path of names from the
    // root, then come the component type and a field path such as Tint.g or Lamps[0]. Where there
    // is no usable name or type, an index such as children[0] or components[0] stands in. An empty
    // reference path means the template's root object, so those cases fail on the missing
    // component and not on the path.
    const Case cases[] = {
        {"missing template", nullptr, "Template 'Bad' not found: no file "},
        {"not JSON", R"({"name": "Root",)", "Bad.json): "},
        {"unknown component type", R"({"name":"Root","children":[{"name":"Leaf","components":[{"type":"TestLmap"}]}]})",
         "Bad.json): object 'Root/Leaf': components[0]: unknown component type \"TestLmap\""},
        {"bad field value",
         R"({"name":"Root","children":[{"name":"Leaf",)"
         R"("components":[{"type":"TestLamp","fields":{"Intensity":"high"}}]}]})",
         "Bad.json): object 'Root/Leaf', component 'TestLamp': Intensity: expected a number"},
        {"bad component of a field", R"({"name":"Root","components":[{"type":"TestLamp","fields":{"Tint":{"g":[]}}}]})",
         "object 'Root', component 'TestLamp': Tint.g: expected a number"},
        {"unknown field", R"({"name":"Root","components":[{"type":"TestLamp","fields":{"Intensty":2}}]})",
         "object 'Root', component 'TestLamp': unknown field \"Intensty\""},
        {"reference to no object",
         R"({"name":"Root","components":[{"type":"TestSwitch","fields":{"Panel":{"ref":"Nope"}}}]})",
         "object 'Root', component 'TestSwitch': Panel: no object at path \"Nope\""},
        {"reference to a component that is not there",
         R"({"name":"Root","components":[{"type":"TestSwitch","fields":{"Lamps":[{"ref":""}]}}]})",
         "component 'TestSwitch': Lamps[0]: the root object has no component of the field's type"},
        {"reference to a component of another type",
         R"({"name":"Root","components":[{"type":"TestSwitch",)"
         R"("fields":{"Target":{"ref":"","component":"TestSwitch"}}}]})",
         "Target: the root object has no component \"TestSwitch\" of the field's type"},
        {"unknown asset",
         R"({"name":"Root","components":[{"type":"TestLamp","fields":{"Bulb":{"asset":"Textures/x"}}}]})",
         "component 'TestLamp': Bulb: asset \"Textures/x\" not found"},
        {"bad layer", R"({"name":"Root","children":[{"name":"Leaf","layer":32}]})",
         "object 'Root/Leaf': layer: expected 0 to 31"},
        {"bad transform", R"({"name":"Root","transform":{"position":{"x":"1"}}})",
         "object 'Root': transform.position.x: expected a number"},
        {"unknown key", R"({"name":"Root","childs":[]})", "object 'Root': unknown key \"childs\""},
        {"no name", R"({"name":"Root","children":[{"tag":"x"}]})", "object 'Root': children[0]: name: missing"},
        {"disabled plain component", R"({"name":"Root","components":[{"type":"TestLabel","enabled":false}]})",
         "object 'Root', component 'TestLabel': only a behaviour can be disabled"},
    };
    for (const Case& c : cases) {
        // Made anew for every case, and the previous one is gone by then. All cases use the name
        // "Bad", so each must be read from its own root and not be answered by an earlier case.
        TempContent content;
        if (c.text) content.write("Bad.json", c.text);
        // The count of exactly one error below holds per case only because the log starts empty
        // here.
        h.clearLogs();
        std::size_t before = h.scene().objectCount();
        EXPECT_EQ(Templates::instantiate("Bad", {}, Quaternion::identity()), nullptr) << c.what;
        EXPECT_EQ(h.scene().objectCount(), before) << c.what;
        // The journal is not cleared inside the loop, so an object that woke in one case would
        // fail the later ones as well.
        EXPECT_TRUE(journal().empty()) << c.what;
        ASSERT_EQ(h.logs().size(), 1u) << c.what;
        EXPECT_EQ(h.logs()[0].kind, LogKind::Error);
        EXPECT_NE(h.logs()[0].text.find(c.error), std::string::npos) << c.what << ": " << h.logs()[0].text;
        // Holds for the missing file too: the message gives the full path that was looked for.
        EXPECT_NE(h.logs()[0].text.find((content.path() / "Bad.json").string()), std::string::npos) << c.what;
    }
}

TEST_F(TemplateTest, AGoodTemplateIsReadOnceAndFollowsTheRoot) {
    TempContent content;
    content.write("One.json", R"({"name":"First"})");
    const auto* first = Templates::load("One");
    ASSERT_NE(first, nullptr);
    content.write("One.json", R"({"name":"Second"})");
    // The file now says "Second", but the same pointer comes back: under an unchanged root a
    // loaded template is not read again.
    EXPECT_EQ(Templates::load("One"), first);
    {
        // Constructing this switches the content root, so the same name now means another file and
        // the template kept from the first root must not be returned.
        TempContent other;
        other.write("One.json", R"({"name":"Other"})");
        ASSERT_NE(Templates::load("One"), nullptr);
        // The template's objects are listed with the root first, so front() carries the name at
        // the top of the file.
        EXPECT_EQ(Templates::load("One")->objects().front().name, "Other");
    }
}

}  // namespace
