// The content scene "Building": it loads the chosen map on entry, its palette and tool buttons reach the
// placement tool, and the saver writes what was built.

#include <memory>

#include <gtest/gtest.h>

#include "editor/body/FirstPersonControllerBuild.h"
#include "editor/placement/Building.h"
#include "engine/core/Scene.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "level/map/MapBuildSave.h"
#include "level/map/MapKeys.h"
#include "play/PlayTypes.h"
#include "play/settings/Settings.h"

namespace placementtest {
namespace {

using engine::Vector3;

// Runs the real content scene with preferences held in memory, so a test can read what the scene
// stored and can load the scene again with the same values.
class BuildingScene : public ::testing::Test {
protected:
    engine::testing::Harness h;
    engine::prefs::MemoryPreferenceStore* store = nullptr;
    // Pack 1 and map 3 must agree with the two numbers stored in SetUp(); otherwise the tests
    // would look under other keys than the scene uses.
    level::MapKeys keys = level::MapKeys::of(1, 3);

    void SetUp() override {
        auto memory = std::make_unique<engine::prefs::MemoryPreferenceStore>();
        // The pointer is taken before the move, because install() takes over ownership and leaves
        // `memory` empty. It does not own the store.
        store = memory.get();
        engine::prefs::Preferences::install(h.runtime(), std::move(memory));
        play::registerComponentTypes();
        engine::resources::SceneLoader::install(h.runtime().scenes());
        // Needs the store installed above, and comes before the choice of map so that the defaults
        // cannot replace it.
        play::Settings::writeDefaults();
        store->setInt("MapPackTarget", 1);
        store->setInt("TargetMapID", 3);
    }

    void enter() {
        h.runtime().scenes().loadScene("Building");
        // A failed ASSERT leaves only this function, not the test that called it. The scene has
        // already changed at this point; the step then gives it its first frame.
        ASSERT_EQ(h.scene().name(), "Building");
        h.step(0.02f);
    }

    // A button inside a hidden panel fails the check, as nobody could click it. The click event is
    // raised directly and no frame follows, so effects that need one require a step by the caller.
    void press(const std::string& path) {
        engine::GameObject* object = h.scene().find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        object->getComponent<engine::Button>()->onClick.raise();
    }

    // A missing object and a hidden one both count as not shown, so a mistyped path would satisfy
    // an EXPECT_FALSE.
    bool shown(const std::string& path) {
        engine::GameObject* object = h.scene().find(path);
        return object && object->activeInHierarchy();
    }

    // Runs two frames after moving the camera, so that ghost, buttons and delete target are
    // examined after the tool has had time to follow the new view.
    void aim(Vector3 position, Vector3 euler) {
        engine::Camera::main()->transform().setPositionAndRotation(position, engine::Quaternion::euler(euler));
        h.step(0.02f);
        h.step(0.02f);
    }
};

// The stages build on one another: the saved room is loaded on the second entry, the button is
// placed in that room, and the same button is then selected and removed. Changing their order
// breaks the later checks.
TEST_F(BuildingScene, TheButtonsPlaceAndDeleteAndTheMapIsLoadedOnEntryAndSaved) {
    enter();
    ASSERT_TRUE(editor::Building::_building);
    ASSERT_TRUE(level::MapBuildSave::mapBuildSave);
    // The message is evaluated only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(h.logs().empty()) << h.logs().front().text;
    EXPECT_FLOAT_EQ(engine::RenderSettings::of(h.scene()).fogDensity(), 0.02f);
    engine::Camera& camera = *engine::Camera::main();
    const int meh = 1 << 10;
    // The layer's bit is cleared first so that the presses have to set it. Two presses are needed:
    // a toggle that switched back and forth would end with the bit clear again.
    camera.setCullingMask(camera.cullingMask() & ~meh);
    press("Canvas/UIDefolt/Toggle");
    press("Canvas/UIDefolt/Toggle");
    EXPECT_NE(camera.cullingMask() & meh, 0) << "the toggle only ever shows the layer";
    // A one-room map to enter with.
    engine::GameObject* room = engine::resources::Templates::instantiate("_Sector", {}, engine::Quaternion::identity());
    room->setName("_Sector");
    level::MapBuildSave::mapBuildSave->saveFast();
    // The map is in the store as soon as saveFast() returns, without a frame in between.
    ASSERT_FALSE(store->getString(keys.Save).empty());

    h.runtime().scenes().loadScene("Building");
    h.step(0.02f);
    // The room placed by hand went away with the old scene, so the one sector found here must come
    // from the stored map.
    ASSERT_EQ(h.scene().findAllWithTag("Sector").size(), 1u) << "the saver loads the chosen map on entry";
    for (const level::PropsID& prop : level::MapBuildSave::mapBuildSave->Props.entries())
        EXPECT_NE(h.scene().find("Canvas/UIDefolt/Components/" + prop.Name), nullptr) << "a button for " << prop.Name;

    // Choosing a palette entry creates the ghost and replaces the tool bar with the build panel.
    // Presses on UIDefolt would fail until Cancel brings it back.
    press("Canvas/UIDefolt/Components/Button1");
    EXPECT_TRUE(editor::Building::_building->target);
    EXPECT_TRUE(shown("Canvas/UIBuild"));
    EXPECT_FALSE(shown("Canvas/UIDefolt"));
    // A pitch of 90 degrees makes the camera look straight down at the room's floor.
    aim({0.5f, 0, 0.5f}, {90, 0, 0});
    EXPECT_TRUE(shown("Canvas/UIBuild/Build"));
    EXPECT_TRUE(shown("Canvas/UIBuild/RotationLeft"));
    press("Canvas/UIBuild/RotationLeft");
    EXPECT_EQ(editor::Building::_building->ugol, 90);
    press("Canvas/UIBuild/Build");
    EXPECT_NE(h.scene().find("Button1"), nullptr);
    // Cancel drops the ghost only; the object just built stays and is the target of the delete
    // stage below.
    press("Canvas/UIBuild/Cancel");
    EXPECT_FALSE(editor::Building::_building->target);
    EXPECT_TRUE(shown("Canvas/UIDefolt"));

    aim({0.5f, 0, 0.5f}, {90, 0, 0});
    press("Canvas/UIDefolt/Delete");
    EXPECT_TRUE(shown("Canvas/UIDelete"));
    // The camera already looks at the object, and the press alone selects it: no frame runs
    // between entering delete mode and this check.
    EXPECT_EQ(editor::Building::_building->destroi.get(), h.scene().find("Button1"));
    press("Canvas/UIDelete/Remove");
    h.step(0.02f);
    // The palette has a Button1 of its own under Canvas, hidden now together with UIDefolt. The
    // lookup by bare name does not return that one, so null means the placed object is gone.
    EXPECT_EQ(h.scene().find("Button1"), nullptr);
    press("Canvas/UIDelete/Back");
    EXPECT_FALSE(editor::Building::_building->DeleteMode);
    EXPECT_TRUE(shown("Canvas/UIDefolt"));

    press("Canvas/UIDefolt/Menu");
    // Unlike the direct loadScene() calls above, the change to the menu is checked only after a
    // frame.
    h.step(0.02f);
    EXPECT_EQ(h.scene().name(), "Menu") << "straight to the menu";
}

TEST_F(BuildingScene, TheStartPointsGhostIsFreeOnAFloorAndItsPlaceButtonSetsTheMapsStart) {
    enter();
    engine::GameObject* room = engine::resources::Templates::instantiate("_Sector", {}, engine::Quaternion::identity());
    room->setName("_Sector");
    // Each round starts from the tool bar, so it depends on the round before having dropped its
    // ghost. From the second round on, a start point already stands in the room and must be
    // replaced.
    for (Vector3 where : {Vector3(0, 0, 0), Vector3(-1.5f, 0, -1.5f), Vector3(1.5f, 0, 1.5f)}) {
        SCOPED_TRACE(testing::Message() << where.x << ", " << where.z);
        press("Canvas/UIDefolt/Components/StartPoint");
        aim(where, {90, 0, 0});
        ASSERT_TRUE(editor::Building::_building->target);
        EXPECT_TRUE(editor::Building::_building->target->vspomogatel) << "free on the floor";
        press("Canvas/UIBuild/Build");
        h.step(0.02f);
        engine::GameObject* start = level::MapBuildSave::mapBuildSave->gmStart.get();
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->name(), "StartPoint");
        // The camera is at height 0 and the floor at -2, so aiming down from (1.5, 0, 1.5) must
        // put the start at (1.5, -2, 1.5).
        EXPECT_NEAR((start->transform().position() - Vector3(where.x, -2, where.z)).magnitude(), 0.0f, 1e-4f);
        EXPECT_FALSE(editor::Building::_building->target) << "one start a map: the ghost goes";
        EXPECT_TRUE(shown("Canvas/UIDefolt"));
    }
    EXPECT_EQ(h.scene().findAllWithTag("SaveObject").size(), 1u) << "each start took the place of the one before";
}

// What a person clicks or holds: every button of the interface and the two fly buttons.
bool pressable(const engine::GameObject& object) {
    return object.getComponent<engine::Button>() || object.getComponent<engine::PointerTrigger>();
}

// Returns the first text that is not empty, looking through hidden children too. An empty result
// means the object carries no label.
std::string labelOf(const engine::GameObject& object) {
    for (engine::Text* text : object.getComponentsInChildren<engine::Text>(true))
        if (!text->text.empty()) return text->text;
    return {};
}

TEST_F(BuildingScene, EveryButtonStaysOnTheScreenAtEveryResolutionAndTheFlyButtonsAndPaletteCarryLabels) {
    enter();
    // The first two sizes have nearly the same 16:9 shape at different scales; the third is much
    // wider, about 2.37 to 1, which tests how the buttons are anchored.
    for (engine::Vector2 screen :
         {engine::Vector2(853, 480), engine::Vector2(1280, 720), engine::Vector2(2560, 1080)}) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        h.runtime().system<engine::EventSystem>().setScreenSize(screen);
        const engine::Rect whole(0, 0, screen.x, screen.y);
        // Hidden objects are included, so the buttons of closed panels are checked as well.
        for (engine::GameObject* object : h.scene().allObjects(true)) {
            if (!pressable(*object)) continue;
            const engine::Rect r = object->getComponent<engine::RectTransform>()->screenRect();
            // The far corner is taken one pixel inward: on a screen 1280 wide, a button that ends
            // exactly at 1280 is tested at 1279 and passes.
            EXPECT_TRUE(whole.contains({r.x, r.y}) && whole.contains({r.x + r.width - 1, r.y + r.height - 1}))
                << object->name() << " runs off the screen";
        }
    }
    for (const char* path : {"FreeFlyBody/Controls/Up", "FreeFlyBody/Controls/Down"})
        EXPECT_FALSE(labelOf(*h.scene().find(path)).empty()) << path;
    for (const level::PropsID& prop : level::MapBuildSave::mapBuildSave->Props.entries())
        EXPECT_EQ(labelOf(*h.scene().find("Canvas/UIDefolt/Components/" + prop.Name)), prop.Name);
}

TEST_F(BuildingScene, TheSaveButtonStoresTheMapAndThePlayButtonSavesAndStartsATestPlay) {
    enter();
    engine::GameObject* room = engine::resources::Templates::instantiate("_Sector", {}, engine::Quaternion::identity());
    room->setName("_Sector");
    press("Canvas/UIDefolt/Save");
    h.step(0.02f);
    EXPECT_NE(store->getString(keys.Save).find("SaveDataWall"), std::string::npos) << "the map is stored";
    EXPECT_EQ(h.scene().name(), "Building") << "saving stays in the editor";

    // Replaces what the Save button stored, so that wall data found at the end can only have been
    // written on the way to play.
    store->setString(keys.Save, "");
    press("Canvas/UIDefolt/Play");
    // Play does not have to start at once. The loop allows up to 200 frames, 4 seconds of game
    // time, and ends as soon as the scene has changed.
    for (int frame = 0; frame < 200 && h.scene().name() != "Play"; ++frame) h.step(0.02f);
    EXPECT_EQ(h.scene().name(), "Play") << "the map is tested in play";
    EXPECT_NE(store->getString(keys.Save).find("SaveDataWall"), std::string::npos) << "saved before leaving";
}

TEST_F(BuildingScene, TheTopBarOpensTheSettingsPanelWhoseEditsTakeEffectAndAreKeptForTheNextVisit) {
    enter();
    const std::string panel = "Canvas/Settings/Panel/";
    EXPECT_FALSE(shown("Canvas/Settings/Panel"));
    press("Canvas/UIDefolt/Settings");
    ASSERT_TRUE(shown("Canvas/Settings/Panel"));
    auto* sensitivity = h.scene().find(panel + "Sensitivity")->getComponent<engine::Slider>();
    // Setting the value does everything at once: the store, the body's sensitivity and the number
    // beside the slider are checked without a frame in between.
    sensitivity->setValue(0.8f);
    EXPECT_FLOAT_EQ(store->getFloat("MouseSens", 0), 0.8f);
    ASSERT_TRUE(editor::FirstPersonControllerBuild::_this);
    EXPECT_FLOAT_EQ(editor::FirstPersonControllerBuild::_this->CameraSensitivity, 0.8f) << "the body looks faster now";
    EXPECT_EQ(h.scene().find(panel + "SensitivityValue")->getComponent<engine::Text>()->text, "0.80");
    h.scene().find(panel + "Bloom")->getComponent<engine::Toggle>()->setIsOn(false);
    EXPECT_EQ(store->getInt("Bloom"), 0);
    press(panel + "Close");
    EXPECT_FALSE(shown("Canvas/Settings/Panel"));
    EXPECT_TRUE(shown("Canvas/UIDefolt")) << "back to the tool bar";

    // The second visit builds a new panel, while the store outlives the scene, so the values below
    // show that the panel reads its start state from the store.
    enter();
    // Fetched only after the second entry, since the pointers taken above belonged to the scene
    // that was left.
    const play::Settings& hub = *play::Settings::settings;
    EXPECT_FLOAT_EQ(hub.SensSlider->value(), 0.8f);
    EXPECT_EQ(hub.SensViev->text, "0.80");
    EXPECT_FALSE(hub._BloomToggle->isOn()) << "the stored choice";
    EXPECT_TRUE(h.logs().empty()) << h.logs().front().text;
}

}  // namespace
}  // namespace placementtest
