// The link panel in scene "Building" as a person sees it: a button on a room's floor linked to a door through its
// buttons, the wire routed along the floor through a waypoint, and the panel with the link's row, drawn by the GL
// backend.

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "editor/links/ButtonSettings.h"
#include "editor/placement/Building.h"
#include "engine/gl/Screenshot.h"
#include "engine/math/Color32.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/Templates.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "level/map/MapBuildSave.h"
#include "play/PlayTypes.h"
#include "play/settings/Settings.h"
#include "tests/editor_gl/EditorGlScene.h"
#include "tests/level/EditorContentTypes.h"

namespace {

using engine::Vector3;

class LinkPanelScreenshot : public gltest::EditorGlScene {
protected:
    engine::GameObject& place(const std::string& prop, Vector3 at, Vector3 euler) {
        engine::GameObject* made =
            engine::resources::Templates::instantiate("Buildresources/" + prop, at, engine::Quaternion::euler(euler));
        EXPECT_NE(made, nullptr) << prop;
        made->setName(prop);
        return *made;
    }
};

TEST_F(LinkPanelScreenshot, ShowsAWireRoutedAlongTheFloorToADoorAndTheLinkPanel) {
    h.runtime().scenes().loadScene("Building");
    h.step(0.02f);
    ASSERT_EQ(h.scene().name(), "Building");
    engine::resources::Templates::instantiate("_Sector", {}, engine::Quaternion::identity())->setName("_Sector");
    // A button lying on the floor, facing up; a door standing in the room, clear of its walls.
    engine::GameObject& button = place("Button1", {-1.5f, -1.98f, -1.5f}, {270, 0, 0});
    auto* door = place("Door", {1.0f, 0, 0}, {0, 90, 0}).getComponent<level::ObjDataSave>();
    door->ID_Mexanizm = 7;
    level::MapBuildSave::mapBuildSave->MehAktiv.store(7, *door);
    auto* source = button.getComponent<level::ObjDataSave>();
    auto* panel = editor::Building::_building->getComponent<editor::ButtonSettings>();
    ASSERT_NE(panel, nullptr);
    panel->openFor(*source);

    press("Canvas/UILinks/UIOptionByttons/AddLink");
    ASSERT_TRUE(panel->GenerationLRActiv);
    aim({1.3f, 0, -1.2f}, {90, 0, 0});
    press("Canvas/UILinks/UIAddMexanizm/Confirm");
    ASSERT_EQ(panel->allSavePoints.size(), 1u);
    aim({0, 0, 0}, {0, 90, 0});
    press("Canvas/UILinks/UIAddMexanizm/Confirm");
    ASSERT_EQ(source->A.B.size(), 1u);
    EXPECT_EQ(source->A.B[0].ID, 7);
    EXPECT_FALSE(source->A.B[0].X.empty());
    ASSERT_EQ(panel->ButtonPreviev.size(), 1u);
    EXPECT_EQ(panel->ButtonPreviev[0]->text2->text, "ID - 7");
    EXPECT_TRUE(panel->ButtonPreviev[0]->gameObject().activeInHierarchy());
    press("Canvas/UILinks/ButtonsTimer/Step5");
    EXPECT_EQ(source->TimeDeaktiv, "5");

    // Above the room looking down at the wire on the floor.
    aim({0, 1.5f, -0.5f}, {90, 0, 0});
    h.step(0.02f);
    const std::vector<std::uint8_t> screen = backend().readScreen();
    const engine::testing::TempDirectory folder;
    const auto shot = folder.path() / "link-panel.png";
    EXPECT_TRUE(
        engine::gl::Screenshot::writePng(shot.string(), backend().screenWidth(), backend().screenHeight(), screen));
    const engine::Color32 wire = seen({0, -1.96f, -1.5f});
    EXPECT_GT(wire.r, wire.b + 60) << "the wire is drawn orange";
    EXPECT_GT(wire.r, 150);
    // Dotted: along its run on the floor the dashes alternate with the floor showing between them.
    int dashes = 0;
    int gaps = 0;
    for (int step = 0; step <= 20; ++step) {
        const engine::Color32 along = seen({-1.0f + 0.1f * static_cast<float>(step), -1.96f, -1.5f});
        ++(along.r > along.b + 60 && along.r > 150 ? dashes : gaps);
    }
    EXPECT_GE(dashes, 6);
    EXPECT_GE(gaps, 4);
}

}  // namespace
