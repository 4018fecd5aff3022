// The editor's interface as a person sees and works it with the mouse, drawn by the GL backend: the settings panel
// opened from the tool bar with its sliders, toggles and resolution list, the on-screen joystick only on a touch
// screen, and the link editor's never-ending time-out drawn as the infinity sign.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/links/ButtonSettings.h"
#include "editor/placement/Building.h"
#include "engine/gl/Screenshot.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Templates.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "level/mechanisms/ObjDataSave.h"
#include "play/settings/OptionKeys.h"
#include "tests/editor_gl/EditorGlScene.h"

namespace {

using engine::Color32;

class EditorInterfaceScreenshot : public gltest::EditorGlScene {
protected:
    engine::ScriptedInput input{h.runtime().system<engine::InputSystem>()};

    static engine::prefs::PreferenceStore& store() { return engine::prefs::Preferences::store(); }

    // The journey's window: the interface is laid out and read as a person sees it there.
    void enter() {
        store().setInt(play::options::ResolutionWidth, 1280);
        store().setInt(play::options::ResolutionHeight, 720);
        store().setInt(play::options::ResolutionTarget, 0);
        h.runtime().scenes().loadScene("Building");
        h.step(0.02f);
        ASSERT_EQ(h.scene().name(), "Building");
        // The interface lays out over the screen the hub set, as the game's window keeps it.
        h.runtime().system<engine::EventSystem>().setScreenSize(
            {static_cast<float>(backend().screenWidth()), static_cast<float>(backend().screenHeight())});
        run(0.2f);
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) h.step(0.02f);
    }
    engine::Rect rectOf(const std::string& path) {
        engine::GameObject* object = h.scene().find(path);
        EXPECT_NE(object, nullptr) << path << " is not shown";
        return object ? object->getComponent<engine::RectTransform>()->screenRect() : engine::Rect{};
    }
    void clickAt(engine::Vector2 at) {
        input.moveMouse(at);
        h.step(0.02f);
        input.press("mouse left");
        h.step(0.02f);
        input.release("mouse left");
        run(0.1f);
    }
    Color32 at(engine::Vector2 point) { return pixel(static_cast<int>(point.x), static_cast<int>(point.y)); }
    // The colour a few pixels inside the left edge of an object's rectangle, half way up: clear of its label.
    Color32 fillOf(const std::string& path) {
        const engine::Rect r = rectOf(path);
        return at({r.x + 4, r.y + r.height / 2});
    }
    void screenshot(const std::string& name) {
        const engine::testing::TempDirectory folder;
        EXPECT_TRUE(engine::gl::Screenshot::writePng((folder.path() / (name + ".png")).string(),
                                                     backend().screenWidth(), backend().screenHeight(),
                                                     backend().readScreen()));
    }
    static bool near(Color32 c, int r, int g, int b, int within = 20) {
        return std::abs(c.r - r) <= within && std::abs(c.g - g) <= within && std::abs(c.b - b) <= within;
    }
    static std::string text(Color32 c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    static int brightness(Color32 c) { return c.r + c.g + c.b; }
};

TEST_F(EditorInterfaceScreenshot, TheToolBarOpensTheSettingsPanelWhoseWidgetsAreDrawnAndWorkedWithTheMouse) {
    enter();
    clickAt(rectOf("Canvas/UIDefolt/Settings").center());
    ASSERT_NE(h.scene().find("Canvas/Settings/Panel"), nullptr) << "opened from the tool bar";
    screenshot("editor-settings");
    const struct {
        const char* part;
        int r, g, b;
    } parts[] = {
        {"Canvas/Settings/Panel", 20, 23, 28},
        {"Canvas/Settings/Panel/Bloom/Box", 217, 222, 230},
        {"Canvas/Settings/Panel/Resolution", 77, 82, 92},
        {"Canvas/Settings/Panel/Sensitivity", 77, 82, 92},
        {"Canvas/Settings/Panel/Close", 51, 153, 76},
    };
    for (const auto& p : parts) {
        const Color32 seen = fillOf(p.part);
        EXPECT_TRUE(near(seen, p.r, p.g, p.b)) << p.part << " drawn: " << text(seen);
    }
    // The sensitivity slider at its stored 0.5 of 0.01..1: the orange fill runs half the track, its handle on top.
    const engine::Rect track = rectOf("Canvas/Settings/Panel/Sensitivity/Track");
    const float y = track.center().y;
    EXPECT_TRUE(near(at({track.xMin() + 3, y}), 242, 140, 38)) << text(at({track.xMin() + 3, y}));
    EXPECT_TRUE(near(at({track.xMax() - 3, y}), 36, 38, 46)) << "the track past the value";
    const engine::Rect handle = rectOf("Canvas/Settings/Panel/Sensitivity/Handle");
    EXPECT_NEAR(handle.center().x, track.center().x, track.width * 0.05f);
    EXPECT_TRUE(near(at(handle.center()), 230, 235, 242)) << "the handle: " << text(at(handle.center()));

    // The field of view dragged to the start of its track: 40 degrees, stored and shown.
    const engine::Rect fov = rectOf("Canvas/Settings/Panel/Fov/Track");
    const engine::Quaternion view = engine::Camera::main()->transform().rotation();
    input.moveMouse(rectOf("Canvas/Settings/Panel/Fov/Handle").center());
    h.step(0.02f);
    input.press("mouse left");
    h.step(0.02f);
    for (float x = fov.center().x; x >= fov.xMin() - 20; x -= 10) {
        input.moveMouse({x, fov.center().y});
        h.step(0.02f);
    }
    input.release("mouse left");
    run(0.1f);
    EXPECT_EQ(store().getInt(play::options::Fov, 0), 40);
    EXPECT_EQ(engine::Camera::main()->transform().rotation(), view) << "the drag moved the slider, not the view";
    EXPECT_EQ(play::Settings::settings->FovViev->text, "40");
    // A toggle clicked flips its stored choice and its mark.
    clickAt(rectOf("Canvas/Settings/Panel/Bloom/Box").center());
    EXPECT_EQ(store().getInt(play::options::Bloom, 1), 0);
    EXPECT_FALSE(near(at(rectOf("Canvas/Settings/Panel/Bloom/Box").center()), 51, 153, 76)) << "no mark";

    const engine::Vector2 card = rectOf("Canvas/Settings/Panel").center();
    clickAt(rectOf("Canvas/Settings/Panel/Close").center());
    EXPECT_EQ(h.scene().find("Canvas/Settings/Panel"), nullptr);
    EXPECT_FALSE(near(at(card), 20, 23, 28, 4)) << "the card is gone";

    // Opened again, the resolution list drops over the panel and an entry clicked is chosen and kept.
    clickAt(rectOf("Canvas/UIDefolt/Settings").center());
    clickAt(rectOf("Canvas/Settings/Panel/Resolution").center());
    auto* resolution = play::Settings::settings->_ResolutionDropdown.get();
    ASSERT_TRUE(resolution->expanded());
    const engine::Rect second =
        resolution->list()->transform().getChild(1)->gameObject().getComponent<engine::RectTransform>()->screenRect();
    EXPECT_TRUE(near(at({second.xMin() + 4, second.center().y}), 77, 82, 92)) << "the list is drawn";
    clickAt(second.center());
    EXPECT_EQ(store().getInt(play::options::ResolutionTarget, 0), 1);
    EXPECT_EQ(resolution->captionText->text, "1024 x 576");
}

// The desktop keeps the look pad and the fly buttons (clicked and dragged with the mouse); the joystick a thumb
// steers is drawn only on a touch screen.
TEST_F(EditorInterfaceScreenshot, TheJoystickIsDrawnOnlyOnATouchScreen) {
    enter();
    engine::GameObject* joystick = nullptr;
    for (engine::GameObject* object : h.scene().allObjects(true))
        if (object->name() == "Joystick") joystick = object;
    ASSERT_NE(joystick, nullptr);
    const engine::Rect r = joystick->getComponent<engine::RectTransform>()->screenRect();
    // Inside the joystick's square, and the same distance outside it, above, where nothing else is drawn.
    const engine::Vector2 inside{r.center().x, r.yMax() - 6}, outside{r.center().x, r.yMax() + 6};
    const int desktop = brightness(at(inside)) - brightness(at(outside));
    input.setTouchScreen(true);
    run(0.1f);
    screenshot("editor-touch");
    const int touch = brightness(at(inside)) - brightness(at(outside));
    EXPECT_LT(std::abs(desktop), 9) << "no joystick on a desktop";
    EXPECT_GT(touch, desktop + 10) << "the joystick's light square on a touch screen";
}

TEST_F(EditorInterfaceScreenshot, TheNeverEndingTimeOutIsDrawnAsTheInfinitySign) {
    enter();
    engine::GameObject* button = engine::resources::Templates::instantiate("Buildresources/Button1", {0, -1.98f, 1.5f},
                                                                           engine::Quaternion::euler({270, 0, 0}));
    ASSERT_NE(button, nullptr);
    button->setName("Button1");
    auto* panel = editor::Building::_building->getComponent<editor::ButtonSettings>();
    ASSERT_NE(panel, nullptr);
    panel->openFor(*button->getComponent<level::ObjDataSave>());
    run(0.1f);
    clickAt(rectOf("Canvas/UILinks/ButtonBeskoneshnost/StepNever").center());
    ASSERT_EQ(button->getComponent<level::ObjDataSave>()->TimeDeaktiv, "∞");
    screenshot("editor-never");
    // The time-out's yellow ink: the sign lies on its side, wider than tall; a question mark stands upright.
    const engine::Rect label = rectOf("Canvas/UILinks/ButtonsTimer/TimerViev");
    const std::vector<std::uint8_t> screen = backend().readScreen();
    int left = INT_MAX, right = INT_MIN, bottom = INT_MAX, top = INT_MIN;
    for (int y = static_cast<int>(label.yMin()); y < static_cast<int>(label.yMax()); ++y)
        for (int x = static_cast<int>(label.xMin()); x < static_cast<int>(label.xMax()); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * backend().screenWidth() + x) * 4;
            if (screen[i] < 150 || screen[i] - screen[i + 2] < 80) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    ASSERT_LE(left, right) << "the time-out is drawn";
    EXPECT_GT(right - left, (top - bottom) * 3 / 2)
        << "ink " << right - left + 1 << " wide, " << top - bottom + 1 << " tall";
}

}  // namespace
