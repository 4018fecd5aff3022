/*
 * Runs the bake command by scene name against small registered scenes and checks both the returned
 * result and the files on disk. The fixture registers each scene as a builder callback, and output
 * goes to the scratch folder of the base fixture.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "navigation/scene/BakeNavigationCommand.h"
#include "tests/navigation_scene/SceneFixture.h"

namespace navigation::scenetest {
namespace {

class BakeCommand : public SceneFixture {
protected:
    // "Floor": a baker over a floor of 2 x 2 cells on layer 1; "Empty": nothing.
    void SetUp() override {
        SceneFixture::SetUp();
        h.runtime().scenes().registerScene("Floor", [](engine::Scene& scene) {
            engine::GameObject& floor = scene.createObject("Floor");
            floor.transform().setPosition({0.5f, -0.5f, 0.5f});
            floor.addComponent<engine::BoxCollider>(engine::Vector3(2, 1, 2));
            auto& baker = scene.createObject("Baker").addComponent<OrvaneMapBaker>();
            baker.MapSize = {10, 10, 10};
            baker.MapLayers = {walkableLayer(1)};
            // Differs from the path handed to the command, so the test can tell which one wins:
            // floor.nav must be written and unused.nav must not appear.
            baker.Path = "unused.nav";
            baker.SetLayer(floor, 1);
            return true;
        });
        h.runtime().scenes().registerScene("Empty", [](engine::Scene&) { return true; });
    }
};

TEST_F(BakeCommand, BakesTheScenesBakerIntoTheGivenFile) {
    const std::string out = file("floor.nav");
    engine::Result<> baked = BakeNavigationCommand::Run(h.runtime(), "Floor", out);
    ASSERT_TRUE(baked.ok()) << baked.error();
    OrvaneMap read;
    ASSERT_TRUE(read.ReadFile(out).ok());
    ASSERT_TRUE(read.SaveNode.has_value());
    // The floor is centred at 0.5 and 2 wide, so it spans -0.5 to 1.5 and covers the cell centres
    // 0 and 1 on both axes: 2 * 2 = 4 records.
    EXPECT_EQ(read.SaveNode->size(), 4u);
    EXPECT_FALSE(std::filesystem::exists("unused.nav"));
}

TEST_F(BakeCommand, FailsWithoutASceneOrABaker) {
    EXPECT_FALSE(BakeNavigationCommand::Run(h.runtime(), "Nowhere", file("a.nav")).ok());
    engine::Result<> empty = BakeNavigationCommand::Run(h.runtime(), "Empty", file("b.nav"));
    EXPECT_FALSE(empty.ok());
    EXPECT_NE(empty.error().find("baker"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file("b.nav")));
}

}  // namespace
}  // namespace navigation::scenetest
