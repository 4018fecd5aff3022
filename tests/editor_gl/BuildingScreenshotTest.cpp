// The editor scene "Building" as a person sees it: a room placed with the tool, and the ghost of the next prop on
// its floor, drawn by the GL backend.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "editor/EditorTypes.h"
#include "editor/placement/Building.h"
#include "engine/core/Scene.h"
#include "engine/gl/Screenshot.h"
#include "engine/input/InputTypes.h"
#include "engine/math/Color32.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTypes.h"
#include "level/LevelTypes.h"
#include "play/PlayTypes.h"
#include "play/settings/Settings.h"
#include "tests/editor_gl/EditorGlScene.h"
#include "tests/level/EditorContentTypes.h"

namespace {

using engine::Vector3;

class BuildingScreenshot : public gltest::EditorGlScene {};

TEST_F(BuildingScreenshot, ShowsARoomPlacedWithTheToolAndTheGhostOfTheNextProp) {
    h.runtime().scenes().loadScene("Building");
    h.step(0.02f);
    ASSERT_EQ(h.scene().name(), "Building");
    engine::GameObject* first =
        engine::resources::Templates::instantiate("_Sector", {}, engine::Quaternion::identity());
    ASSERT_NE(first, nullptr);
    first->setName("_Sector");

    // A second room on the far wall of the first, placed through the palette and the place button.
    press("Canvas/UIDefolt/Components/_Sector");
    aim({0, 0, 0}, {0, 0, 0});
    press("Canvas/UIBuild/Build");
    press("Canvas/UIBuild/Cancel");
    ASSERT_EQ(h.scene().findAllWithTag("Sector").size(), 2u);

    // Standing in the new room, a cube's ghost on its floor.
    press("Canvas/UIDefolt/Components/Cube");
    aim({0, 1.5f, 2.3f}, {60, 0, 0});
    ASSERT_TRUE(editor::Building::_building->target);
    ASSERT_TRUE(editor::Building::_building->target->vspomogatel);
    h.step(0.02f);

    const std::vector<std::uint8_t> screen = backend().readScreen();
    const engine::testing::TempDirectory folder;
    const auto shot = folder.path() / "building-scene.png";
    EXPECT_TRUE(
        engine::gl::Screenshot::writePng(shot.string(), backend().screenWidth(), backend().screenHeight(), screen));
    const engine::Color32 ghost = seen(editor::Building::_building->target->transform().find("Body")->position());
    EXPECT_GT(ghost.g, ghost.r + 30) << "the free ghost is tinted green";
    EXPECT_GT(ghost.g, ghost.b + 30);
    // The floor of the room placed with the tool: drawn grey, not the clear colour.
    const engine::Color32 floor = seen({-1.5f, -2, 3});
    const engine::Color32 clear(engine::Color(0.05f, 0.06f, 0.08f, 1));
    EXPECT_NE(floor, clear);
    EXPECT_GT(int(floor.r) + int(floor.g) + int(floor.b), 3 * 8);
    EXPECT_LT(std::abs(int(floor.r) - int(floor.g)), 12) << "a grey face";
}

}  // namespace
