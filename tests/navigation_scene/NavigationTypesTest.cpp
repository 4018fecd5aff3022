/*
 * Loads a scene from JSON and checks that the field values reach the baker and the agent. The
 * component types have to be registered and the loader installed before the scene is loaded. The
 * test covers references by object name, nested layer records, enum values given as numbers, and
 * the clamping of values that are too low.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/resources/SceneLoader.h"
#include "navigation/scene/NavigationTypes.h"
#include "navigation/scene/OrvaneMapBaker.h"
#include "navigation/scene/TMP_TestAgent.h"
#include "tests/engine_resources/TempContent.h"
#include "tests/navigation_scene/SceneFixture.h"

namespace navigation::scenetest {
namespace {

TEST_F(SceneFixture, ASceneFileGivesTheBakerAndTheAgentTheirSettings) {
    registerComponentTypes();
    // A second registration must do no harm: the scene below is loaded after both calls.
    registerComponentTypes();
    TempContent content;
    content.write("scenes/Nav.json", R"({"objects":[
        {"name":"Ground"},
        {"name":"Target"},
        {"name":"Baker","components":[{"type":"OrvaneMapBaker","fields":{
            "MapSize":{"x":4,"y":20,"z":30},"CellSize":0.25,"MinHeight":3,"Path":"",
            "Objects":[{"ref":"Ground"}],"Layers":[2],"MapName":"Yard",
            "MapLayers":[{"Id":2,"Name":"Grass","Cost":3,"Cut":true},{"Id":5,"IsWalkable":false}]}}]},
        {"name":"Agent","components":[{"type":"TMP_TestAgent","fields":{
            "endPoint":{"ref":"Target"},"layers":[2,5],"_preLine":2,"cashe":false}}]}]})");
    engine::resources::SceneLoader::install(h.runtime().scenes());
    h.runtime().scenes().loadScene("Nav");
    ASSERT_EQ(h.runtime().activeScene().name(), "Nav");
    auto* made = h.runtime().activeScene().findObjectOfType<OrvaneMapBaker>();
    ASSERT_NE(made, nullptr);
    // Only x is below the floor of 10, so 4 becomes 10 while 20 and 30 stay. The cell size of 0.25
    // is raised to 1 in the same way.
    EXPECT_EQ(made->MapSize, engine::Vector3(10, 20, 30)) << "clamped when the scene values arrive";
    EXPECT_EQ(made->CellSize, 1);
    EXPECT_EQ(made->MinHeight, 3);
    // Objects and Layers are matched by index: entry 0 of one names Ground, entry 0 of the other
    // gives it layer 2.
    EXPECT_EQ(made->GetLayer(h.runtime().activeScene().find("Ground")), 2);
    ASSERT_TRUE(made->Map->Layers);
    ASSERT_EQ(made->Map->Layers->List.size(), 2u);
    const OrvaneMapLayer& grass = made->Map->Layers->List[0];
    EXPECT_EQ(grass.Name, "Grass");
    EXPECT_EQ(grass.Cost, 3);
    EXPECT_TRUE(grass.Cut);
    EXPECT_TRUE(grass.IsWalkable) << "absent fields keep their defaults";
    // Name is optional, so a layer without one in the file reads as absent rather than as an empty
    // string.
    EXPECT_FALSE(made->Map->Layers->List[1].Name.has_value());
    EXPECT_FALSE(made->Map->Layers->List[1].IsWalkable);
    EXPECT_EQ(made->Map->Name, "Yard");

    auto* agent = h.runtime().activeScene().findObjectOfType<TMP_TestAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->_preLine, PreLinerType::UseMask);
    EXPECT_EQ(agent->layers, (std::vector<std::uint8_t>{2, 5}));
    EXPECT_FALSE(agent->cashe);
    ASSERT_TRUE(agent->endPoint);
    EXPECT_EQ(agent->endPoint->gameObject().name(), "Target");
}

}  // namespace
}  // namespace navigation::scenetest
