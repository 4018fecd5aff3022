// The fog zone panel and the dialogue panel in scene "Building" as a person sees them: a placed fog zone opened
// with its colour picker, strips drawn as textures, and a dialogue object's lines with their voice avatars, drawn
// by the GL backend.

#include <string>

#include <gtest/gtest.h>

#include "editor/dialog/DialogSettings.h"
#include "editor/fog/FogSettings.h"
#include "editor/placement/Building.h"
#include "engine/gl/Screenshot.h"
#include "engine/platform/DataDirectory.h"
#include "engine/render/Screen.h"
#include "engine/resources/Templates.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/RectTransform.h"
#include "level/dialog/MapDialogs.h"
#include "tests/editor_gl/EditorGlScene.h"

namespace {

// Builds an expected colour from 0 to 255 channel values by dividing each by 255, so 230 becomes
// about 0.902. Alpha is fixed at 1.
engine::Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

// Starts each test in a freshly loaded "Building" scene. One temporary folder serves both as the
// data directory and as the place screenshots go.
class PanelScreenshot : public gltest::EditorGlScene {
protected:
    void SetUp() override {
        EditorGlScene::SetUp();
        // The data directory is static state shared by the whole process, so the old path has to
        // be read before it is replaced.
        before_ = engine::DataDirectory::path();
        // Set before the scene loads, so that code asking for the data directory during the load
        // already gets the temporary folder.
        engine::DataDirectory::setPath(folder.path());
        h.runtime().scenes().loadScene("Building");
        h.step(0.02f);
        ASSERT_EQ(h.scene().name(), "Building");
        // The settings hub scales the drawing resolution down; the interface is laid out on the whole window.
        engine::Screen::setResolution(kScreenWidth, kScreenHeight, false);
        // Gives the interface a frame at the new size before a test reads any rectangle.
        h.step(0.02f);
    }
    // GoogleTest calls this even after a failed assertion, and before the members are destroyed,
    // so the data directory stops pointing at the folder while that folder still exists.
    void TearDown() override { engine::DataDirectory::setPath(before_); }

    // The prop must name a template under "Buildresources/" that carries an ObjDataSave, because
    // both lookups are dereferenced. The returned reference belongs to the object in the scene and
    // lasts only as long as it does.
    level::ObjDataSave& place(const std::string& prop) {
        engine::GameObject* made = engine::resources::Templates::instantiate("Buildresources/" + prop, {0, 0, 3},
                                                                             engine::Quaternion::identity());
        EXPECT_NE(made, nullptr) << prop;
        made->setName(prop);
        return *made->getComponent<level::ObjDataSave>();
    }

    // The drawn pixel at the centre of an interface object, or at a fraction across its width.
    engine::Color32 at(const std::string& path, float across = 0.5f) {
        engine::GameObject* object = h.scene().find(path);
        EXPECT_NE(object, nullptr) << path;
        // A missing object has already been recorded as a failure; returning a default colour lets
        // the remaining checks run.
        if (!object) return {};
        const engine::Rect r = object->getComponent<engine::RectTransform>()->screenRect();
        // For a rectangle starting at x = 100 and 200 wide, 0.97 across reads column 294.
        // Fractions slightly inside 0 and 1 keep the sample off the edges.
        return pixel(static_cast<int>(r.xMin() + r.width * across), static_cast<int>(r.y + r.height / 2));
    }

    // Steps one frame first, so that changes the test has just made are drawn before the screen is
    // read back.
    void shoot(const std::string& name) {
        h.step(0.02f);
        const std::vector<std::uint8_t> screen = backend().readScreen();
        EXPECT_TRUE(engine::gl::Screenshot::writePng((folder.path() / name).string(), backend().screenWidth(),
                                                     backend().screenHeight(), screen));
    }

    engine::testing::TempDirectory folder;

private:
    std::filesystem::path before_;
};

TEST_F(PanelScreenshot, TheFogPanelShowsTheZonesColourInThePickerWithItsStrips) {
    level::ObjDataSave& zone = place("Fog");
    // White has full value and no saturation, which fixes what the saturation strip has to show at
    // each end.
    zone.LighetColor = {1, 1, 1, 1};
    auto* panel = editor::Building::_building->getComponent<editor::FogSettings>();
    ASSERT_NE(panel, nullptr);
    panel->openFor(zone);
    press("Canvas/UIOptionFog/LightTarget");
    EXPECT_EQ(panel->aktivSettingsTarget, 1);
    shoot("fog-panel.png");

    const std::string picker = "Canvas/UIOptionFog/ColorPicker/";
    EXPECT_TRUE(gltest::near(at(picker + "Preview"), rgb(255, 255, 255), 12)) << "the zone's light colour";
    // Half way along the hue circle is 180 degrees, which is cyan.
    EXPECT_TRUE(gltest::near(at(picker + "Hue", 0.5f), rgb(0, 255, 255), 40)) << "cyan half way along the hue strip";
    // At 3% saturation and full value, green and blue are still about 247, well within the
    // tolerance of 30.
    EXPECT_TRUE(gltest::near(at(picker + "Saturation", 0.03f), rgb(255, 255, 255), 30))
        << "white: full value, no saturation";
    // White has no hue of its own; the picker is expected to use hue 0, so the strip ends in red.
    EXPECT_TRUE(gltest::near(at(picker + "Saturation", 0.97f), rgb(255, 0, 0), 40))
        << "the pure hue at full saturation";
    EXPECT_TRUE(gltest::near(at(picker + "Value", 0.03f), rgb(0, 0, 0), 30));
    EXPECT_TRUE(gltest::near(at(picker + "Swatch1"), rgb(230, 140, 38), 12)) << "a default swatch";
    EXPECT_EQ(h.scene().find("Canvas/UIOptionFog/Density/Value")->getComponent<engine::Text>()->text, "0.01");
}

TEST_F(PanelScreenshot, TheDialoguePanelListsTheLinesWithTheirVoices) {
    level::ObjDataSave& dialog = place("Dialog");
    // This refers to the service's own list, so the assignment below changes what the panel works
    // on, and the line added by the button is visible through it later.
    auto& lines = h.scene().service<level::MapDialogs>().SavingDialogs.DialogPackData;
    lines = {{0, "Ada", "Hello there", 2, true, "2", "f"}, {1, "Bo", "Bye", 1, false, "", ""}};
    // The numbers match the first field of the two lines above.
    dialog.Dialogs = {0, 1};
    auto* panel = editor::DialogSettings::dialogSettings.get();
    ASSERT_NE(panel, nullptr);
    panel->openFor(dialog);
    press("Canvas/UIDialog/Add3");
    // Two lines from the setup plus the one just added; the assertion also protects the indexing
    // of Slots further down.
    ASSERT_EQ(panel->Slots.size(), 3u);
    EXPECT_EQ(lines.back().IDGolos, 3);
    panel->SlotsGen();
    shoot("dialog-panel.png");

    ASSERT_TRUE(panel->Slots[0]);
    const std::string first = "Canvas/UIDialog/Rows/" + panel->Slots[0]->gameObject().name();
    EXPECT_EQ(panel->Slots[0]->NameUI->text, "Ada");
    EXPECT_TRUE(gltest::near(at(first + "/Avatar"), rgb(90, 160, 235), 16)) << "voice 2's avatar";
    EXPECT_TRUE(gltest::near(at(first + "/Voiced"), rgb(77, 230, 102), 16)) << "the voiced mark";
    const engine::Rect row0 = panel->Slots[0]->gameObject().getComponent<engine::RectTransform>()->screenRect();
    const engine::Rect row1 = panel->Slots[1]->gameObject().getComponent<engine::RectTransform>()->screenRect();
    // Screen y grows upwards, so the first row's bottom edge must lie at or above the second row's
    // top edge.
    EXPECT_GE(row0.y, row1.y + row1.height) << "the rows stand one under the other";
}

}  // namespace
