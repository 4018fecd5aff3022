// The settings handles of placed mechanisms: the hover look, the panel the settings button opens by handle name,
// and the segment panel of a flip-panel wall.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlacementScene.h"
#include "editor/placement/SecretPanelSettings.h"
#include "editor/placement/SettingsPanel.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RawImage.h"
#include "level/mechanisms/ObjDataSave.h"

namespace placementtest {
namespace {

using engine::Vector3;

constexpr Vector3 kDown{90, 0, 0};

// A panel of a later kind (links, fog, dialogue): records what it was opened for.
class RecordingPanel : public editor::SettingsPanel {
public:
    // The handle names this panel answers to. A test fills them in after adding the panel; while
    // the list is empty, no handle opens it.
    std::vector<std::string> handles;
    // Targets in the order they were opened, repeats included. The pointers are not owned.
    std::vector<level::ObjDataSave*> opened;

    bool opensHandle(std::string_view handleName) const override {
        for (const std::string& handle : handles)
            if (handle == handleName) return true;
        return false;
    }
    void openFor(level::ObjDataSave& target) override { opened.push_back(&target); }
};

// Places the gate on the floor below the camera point and looks down at its handle.
level::ObjDataSave& placeGate(PlacementScene& s) {
    s.choose("AND");
    s.aim({0.5f, 0, 0.5f}, kDown);
    s.physicsStep();
    s.tool->bild();
    // The handles' layer is hidden while a ghost is out, so the ghost has to go first. The step
    // after it lets the tool find the handle, and the camera is left on it for the caller.
    s.tool->DestroyPreview();
    s.physicsStep();
    return *s.named("AND")[0]->getComponent<level::ObjDataSave>();
}

TEST(SettingsHandles, AimingAtAHandleLightsItAndSwapsThePaletteForTheSettingsButton) {
    PlacementScene s;
    s.room();
    engine::GameObject& settingsButton = s.harness.createObject("SetingsButton");
    engine::GameObject& palette = s.harness.createObject("Components");
    settingsButton.setActive(false);
    s.tool->SetingsButton = &settingsButton;
    s.tool->Components = &palette;
    level::ObjDataSave& gate = placeGate(s);
    // The handle is a child of the gate named "Logic". That child's particles show the hover look,
    // and its name decides which panel opens.
    auto* particles = gate.gameObject().transform().find("Logic")->gameObject().getComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(s.tool->setings.get(), particles);
    EXPECT_EQ(particles->startColor(), editor::Building::kHandleAimedColour);
    EXPECT_FLOAT_EQ(particles->startSize(), 1.5f);
    EXPECT_TRUE(settingsButton.activeSelf());
    EXPECT_FALSE(palette.activeSelf());

    // Looking away must undo all of it: colour, size and the swap of button and palette. The
    // particles pointer stays usable because the gate itself is still there.
    s.aim({-1.5f, 0, -1.5f}, kDown);
    EXPECT_FALSE(s.tool->setings);
    EXPECT_EQ(particles->startColor(), editor::Building::kHandleColour);
    EXPECT_FLOAT_EQ(particles->startSize(), 1.0f);
    EXPECT_FALSE(settingsButton.activeSelf());
    EXPECT_TRUE(palette.activeSelf());
}

TEST(SettingsHandles, TheSettingsButtonOpensThePanelOfTheHandlesName) {
    PlacementScene s;
    s.room();
    level::ObjDataSave& gate = placeGate(s);
    s.tool->Settings();  // no panel takes "Logic" yet: nothing happens

    // The panels are added to the tool's own object after it has already run, and Settings must
    // still find them. A new kind of panel therefore needs no change in the tool, just an
    // opensHandle that accepts its handle's name.
    auto& links = s.tool->gameObject().addComponent<RecordingPanel>();
    links.handles = {"Button", "Logic", "Timer"};
    auto& fog = s.tool->gameObject().addComponent<RecordingPanel>();
    fog.handles = {"Fog"};
    s.tool->Settings();
    ASSERT_EQ(links.opened.size(), 1u);
    // The panel gets the data of the mechanism that owns the handle, not the handle itself.
    EXPECT_EQ(links.opened[0], &gate);
    EXPECT_TRUE(fog.opened.empty());

    s.tool->DeletOFF();
    s.tool->Settings();
    EXPECT_EQ(links.opened.size(), 1u) << "nothing in delete mode";
    // Delete mode has to end here, or it would be what blocks the next press and the check for a
    // missing handle would prove nothing.
    s.tool->DeletON();
    s.aim({-1.5f, 0, -1.5f}, kDown);
    s.tool->Settings();
    EXPECT_EQ(links.opened.size(), 1u) << "nothing without a handle at the view centre";
}

// Follows one press through all it touches: the stored state, the image in the panel and the angle
// of the segment on the wall.
TEST(SettingsHandles, TheSegmentPanelFlipsTheSegmentsOfAFlipPanelWall) {
    PlacementScene s;
    engine::GameObject& room = s.room();
    auto& panel = s.tool->gameObject().addComponent<editor::SecretPanelSettings>();
    engine::GameObject& window = s.harness.createObject("UIOptionSecretPanel");
    window.setActive(false);
    panel.UIOptionSecretPanel = &window;
    panel.White.name = "White";
    panel.Black.name = "Black";
    // One image for each segment, with the segment's number as its index.
    for (int i = 0; i < 16; ++i)
        panel.rawImages.emplace_back(&s.harness.createObject("Segment image").addComponent<engine::RawImage>());

    s.choose("SecretPanel");
    s.aim({0.5f, 0, 0}, {0, 0, 0});
    s.physicsStep();
    s.tool->bild();
    s.tool->DestroyPreview();
    // Aims at the middle of the wall, where its handle must be in view before Settings is pressed.
    s.aim({0, 0, 0}, {0, 0, 0});
    engine::GameObject* wall = s.faceAt(room, {0, 0, 2});
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->name(), "SecretPanel");
    auto& data = *wall->getComponent<level::ObjDataSave>();
    ASSERT_EQ(data.SecretPanel.SecretPanels.size(), 16u) << "a new wall has its sixteen states";

    s.tool->Settings();
    EXPECT_EQ(panel.TargetSecretPanel.get(), &data);
    EXPECT_TRUE(window.activeSelf());
    // Opening the panel must already draw the stored states: a new wall holds 0 everywhere, which
    // is shown as "Black".
    EXPECT_EQ(panel.rawImages[3]->texture.name, "Black");

    struct Case {
        std::int32_t id;
        std::vector<std::int32_t> expected;  // states 2, 3 and 15 after the press
    };
    // The presses build on each other. Segment 3 goes to 1, then 15 goes to 1, and a second press
    // takes 3 back to 0. The ids 16 and -1 lie just outside 0 to 15 and must change nothing. State
    // 2 is watched as an untouched neighbour.
    for (Case c :
         {Case{3, {0, 1, 0}}, Case{15, {0, 1, 1}}, Case{3, {0, 0, 1}}, Case{16, {0, 0, 1}}, Case{-1, {0, 0, 1}}}) {
        SCOPED_TRACE(c.id);
        panel.Aktiv(c.id);
        const auto& states = data.SecretPanel.SecretPanels;
        EXPECT_EQ((std::vector<std::int32_t>{states[2], states[3], states[15]}), c.expected);
    }
    EXPECT_EQ(panel.rawImages[15]->texture.name, "White");
    EXPECT_EQ(panel.rawImages[3]->texture.name, "Black");
    // State 1 turns a segment to 90 degrees and state 0 to 270, so the wall agrees with the images
    // checked above.
    EXPECT_TRUE(near({90, 0, 0}, data.SecretPanelSigments[15]->localEulerAngles()));
    EXPECT_TRUE(near({270, 0, 0}, data.SecretPanelSigments[3]->localEulerAngles()));
}

}  // namespace
}  // namespace placementtest
