/*
 * Loads scenes by name through the runtime's scene list, once SceneLoader has been installed into
 * it, and checks the objects, references and lifecycle calls that come out. Tests with scenes of
 * their own write them into a TempContent root first and load them by file name without the
 * extension. The test components append to one shared journal as they wake, and the order of its
 * entries is what the tests compare.
 */
#include <gtest/gtest.h>

#include "TempContent.h"
#include "TestComponents.h"
#include "engine/core/Scene.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/Harness.h"

namespace {

using engine::LogKind;
using engine::resources::SceneLoader;
using namespace resourcetest;

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestTypes();
        // The journal outlives a single test, so entries of an earlier one would otherwise show up
        // in the comparisons below.
        journal().clear();
        SceneLoader::install(h.runtime().scenes());
    }
    engine::testing::Harness h;
};

TEST_F(SceneLoaderTest, TheStartupSceneIsAContentScene) {
    EXPECT_TRUE(h.runtime().scenes().hasScene("Startup"));
    EXPECT_FALSE(h.runtime().scenes().hasScene("Nowhere"));
    // A name with path steps in it is no scene, even when it ends in the name of a real one.
    EXPECT_FALSE(h.runtime().scenes().hasScene("../content/scenes/Startup"));
    // Building it needs the game's component types: the start-up tests load it with them.
}

TEST_F(SceneLoaderTest, BuildsEveryRootWithReferencesAcrossRootsBeforeAnyWakes) {
    TempContent content;
    // Switch is the first root and points into the second, so its references can only be filled in
    // once both roots exist. The field's type decides what a path yields: the TestLamp on
    // "Lights/Lamp" for Target, a transform for Knob, the object itself for Self.
    content.write("scenes/Room.json", R"({"objects":[
        {"name":"Switch","components":[{"type":"TestSwitch","fields":{
            "Target":{"ref":"Lights/Lamp"},"Knob":{"ref":"Lights/Lamp/Knob"},"Self":{"ref":"Switch"}}}]},
        {"name":"Lights","transform":{"position":{"x":1,"y":2,"z":3}},"children":[
            {"name":"Lamp","components":[{"type":"TestLamp","fields":{"Tint":{"g":0.5}}}],
             "children":[{"name":"Knob"}]}]}]})");
    h.runtime().scenes().loadScene("Room");
    engine::Scene& room = h.runtime().activeScene();
    ASSERT_EQ(room.name(), "Room");
    ASSERT_EQ(room.rootObjects().size(), 2u);
    EXPECT_EQ(room.rootObjects()[0]->name(), "Switch") << "scene objects keep their names";
    EXPECT_EQ(room.rootObjects()[1]->transform().position(), (engine::Vector3{1, 2, 3}));
    auto* sw = room.find("Switch")->getComponent<TestSwitch>();
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->Target.get(), room.find("Lights/Lamp")->getComponent<TestLamp>());
    EXPECT_EQ(sw->Self.get(), room.find("Switch"));
    // True only if Target and Knob were set and the lamp's green was already 0.5, so the later
    // root had its values before Switch woke.
    EXPECT_TRUE(sw->sawTreeAtAwake);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Switch.awake", "Switch.enable", "Lamp.awake", "Lamp.enable"}));
}

TEST_F(SceneLoaderTest, ABadSceneBuildsNothingAndTheLoadFails) {
    TempContent content;
    content.write("scenes/Broken.json", R"({"objects":[{"name":"Fine"},
        {"name":"Bad","components":[{"type":"TestSwitch","fields":{"Self":{"ref":""}}}]}]})");
    auto load = h.runtime().scenes().loadSceneAsync("Broken");
    // The load is asynchronous and needs the harness to step before it can be done.
    h.steps(5);
    ASSERT_TRUE(load->isDone());
    EXPECT_FALSE(load->succeeded());
    EXPECT_TRUE(h.logged(LogKind::Error, (content.path() / "scenes/Broken.json").string() +
                                             "): object 'Bad', component 'TestSwitch': Self: no object at path \"\""));
    // "Fine" is valid and comes first, yet it is absent too: one bad root discards the whole
    // scene.
    EXPECT_EQ(h.runtime().activeScene().objectCount(), 0u);
    EXPECT_TRUE(journal().empty());
}

}  // namespace
