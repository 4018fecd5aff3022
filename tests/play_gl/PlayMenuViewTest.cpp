// Play's interface drawn by the GL backend: the way back to the editor and the hint at the top of the view, the
// settings panel that Escape opens with its ways on, its sliders' fills and its resolution list worked with the
// mouse, and the finish screen with its grades.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayRoomView.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "play/settings/OptionKeys.h"

namespace {

using engine::Color32;

class PlayMenuView : public playgltest::PlayRoomView {
protected:
    engine::ScriptedInput input{h.runtime().system<engine::InputSystem>()};

    // The screen of the journey's window, so the interface is laid out and read as a person sees it there.
    void beforeLoad() override {
        store->setInt(play::options::ResolutionWidth, 1280);
        store->setInt(play::options::ResolutionHeight, 720);
        store->setInt(play::options::ResolutionTarget, 0);
    }

    void SetUp() override {
        PlayRoomView::SetUp();
        // The interface lays out on the screen the hub set, as the game's window keeps it.
        h.runtime().system<engine::EventSystem>().setScreenSize(
            {static_cast<float>(width()), static_cast<float>(height())});
        run(3.0f);
    }
    // The colour drawn a few pixels inside the left edge of an object's rectangle, half way up: clear of its label.
    Color32 fillOf(const std::string& path) {
        engine::GameObject* object = h.find(path);
        EXPECT_TRUE(object && object->activeInHierarchy()) << path;
        if (!object) return {};
        const engine::Rect r = object->getComponent<engine::RectTransform>()->screenRect();
        return pixel(static_cast<int>(r.x + 4), static_cast<int>(r.y + r.height / 2));
    }
    void openSettings() {
        input.press("escape");
        run(playgltest::kFrame);
        input.release("escape");
        run(0.2f);
    }
    void clickAt(engine::Vector2 at) {
        input.moveMouse(at);
        run(playgltest::kFrame);
        input.press("mouse left");
        run(playgltest::kFrame);
        input.release("mouse left");
        run(0.1f);
    }
    engine::Rect rectOf(const std::string& path) {
        engine::GameObject* object = h.find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->getComponent<engine::RectTransform>()->screenRect() : engine::Rect{};
    }
    Color32 at(engine::Vector2 point) { return pixel(static_cast<int>(point.x), static_cast<int>(point.y)); }
    static bool near(Color32 c, int r, int g, int b, int within = 20) {
        return std::abs(c.r - r) <= within && std::abs(c.g - g) <= within && std::abs(c.b - b) <= within;
    }
    static std::string text(Color32 c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
};

TEST_F(PlayMenuView, EscapeOpensTheSettingsPanelWithItsWaysOn) {
    const Color32 editor = fillOf("Canvas/PlayUI/SwitchToEditor");
    EXPECT_TRUE(near(editor, 53, 116, 192)) << "the way back to the editor, top left: " << text(editor);
    openSettings();
    screenshot("play-menu");
    const struct {
        const char* button;
        int r, g, b;
    } buttons[] = {
        {"Canvas/Settings/Panel/Resume", 51, 153, 76},     {"Canvas/Settings/Panel/Restart", 242, 140, 38},
        {"Canvas/Settings/Panel/Editor", 242, 140, 38},    {"Canvas/Settings/Panel/Menu", 242, 140, 38},
        {"Canvas/Settings/Panel/Sensitivity", 77, 82, 92}, {"Canvas/Settings/Panel/Bloom/Box", 217, 222, 230},
    };
    for (const auto& b : buttons) {
        const Color32 seen = fillOf(b.button);
        EXPECT_TRUE(near(seen, b.r, b.g, b.b)) << b.button << " drawn: " << text(seen);
    }
    const Color32 card = fillOf("Canvas/Settings/Panel");
    EXPECT_TRUE(near(card, 20, 23, 28, 15)) << "the panel's dark card: " << text(card);
}

TEST_F(PlayMenuView, TheSlidersShowTheirFillAndFollowTheMouse) {
    openSettings();
    // Sensitivity starts at 0.5 of 0.01..1, the volumes full: the orange fill runs to the value along the track.
    const struct {
        const char* slider;
        float filled;  // fraction of the track
    } sliders[] = {{"Sensitivity", 0.495f}, {"EffectsVolume", 1.0f}, {"MusicVolume", 1.0f}};
    for (const auto& s : sliders) {
        const std::string path = std::string("Canvas/Settings/Panel/") + s.slider;
        const engine::Rect track = rectOf(path + "/Track");
        const float y = track.center().y;
        const Color32 start = at({track.xMin() + 3, y});
        EXPECT_TRUE(near(start, 242, 140, 38)) << s.slider << " fill at its start: " << text(start);
        if (s.filled < 0.9f) {
            const Color32 rest = at({track.xMax() - 3, y});
            EXPECT_TRUE(near(rest, 36, 38, 46)) << s.slider << " track past the value: " << text(rest);
        }
    }
    // Dragging the sensitivity handle to the track's end fills it and stores the value.
    const engine::Rect track = rectOf("Canvas/Settings/Panel/Sensitivity/Track");
    input.moveMouse(rectOf("Canvas/Settings/Panel/Sensitivity/Handle").center());
    run(playgltest::kFrame);
    input.press("mouse left");
    run(playgltest::kFrame);
    for (float x = track.center().x; x <= track.xMax() + 20; x += 20) {
        input.moveMouse({x, track.center().y});
        run(playgltest::kFrame);
    }
    input.release("mouse left");
    run(0.1f);
    screenshot("play-settings-slider");
    EXPECT_FLOAT_EQ(store->getFloat(play::options::MouseSens, 0), 1.0f);
    const Color32 end = at({track.xMax() - 8, track.center().y});
    EXPECT_TRUE(near(end, 242, 140, 38)) << "filled to the end: " << text(end);
}

TEST_F(PlayMenuView, TheResolutionListOpensAndAnEntryClickedChoosesIt) {
    openSettings();
    const std::string dropdown = "Canvas/Settings/Panel/Resolution";
    clickAt(rectOf(dropdown).center());
    auto* resolution = h.find(dropdown)->getComponent<engine::Dropdown>();
    ASSERT_TRUE(resolution->expanded());
    run(0.1f);
    screenshot("play-settings-resolution-list");
    const char* entries[] = {"1280 x 720", "1024 x 576", "853 x 480", "731 x 411", "640 x 360"};
    for (std::size_t i = 0; i < 5; ++i) {
        engine::GameObject& entry = resolution->list()->transform().getChild(i)->gameObject();
        EXPECT_EQ(entry.getComponentInChildren<engine::Text>()->text, entries[i]);
        const engine::Rect r = entry.getComponent<engine::RectTransform>()->screenRect();
        const Color32 seen = at({r.xMin() + 4, r.center().y});
        // The chosen entry (the first) is lighter than the others, both in the dropdown's slate.
        if (i == 0)
            EXPECT_TRUE(near(seen, 115, 120, 130)) << entries[i] << " drawn: " << text(seen);
        else
            EXPECT_TRUE(near(seen, 77, 82, 92)) << entries[i] << " drawn: " << text(seen);
    }
    const engine::Rect third =
        resolution->list()->transform().getChild(2)->gameObject().getComponent<engine::RectTransform>()->screenRect();
    clickAt(third.center());
    EXPECT_FALSE(resolution->expanded());
    EXPECT_EQ(resolution->value(), 2);
    EXPECT_EQ(store->getInt(play::options::ResolutionTarget, 0), 2);
    EXPECT_EQ(resolution->captionText->text, "853 x 480");
}

TEST_F(PlayMenuView, TheFinishScreenShowsItsGradesAndWaysOn) {
    play::Settings::settings->FinishUI->setActive(true);
    play::Settings::settings->FinishLike->setActive(true);
    run(0.2f);
    screenshot("play-finish");
    for (const char* button : {"Canvas/Settings/FinishUI/Like/Grade1", "Canvas/Settings/FinishUI/Like/Grade5",
                               "Canvas/Settings/FinishUI/Restart", "Canvas/Settings/FinishUI/Menu"}) {
        const Color32 seen = fillOf(button);
        EXPECT_TRUE(near(seen, 242, 140, 38)) << button << " drawn: " << text(seen);
    }
}

// A phone's thumb pads and buttons are not drawn over a desktop's view (keys and mouse do their work there); they
// come in once the device shows it has a touch screen.
TEST_F(PlayMenuView, TheTouchPadsAndButtonsAreDrawnOnlyOnATouchScreen) {
    struct Probe {
        const char* control;
        engine::Vector2 inside, outside;  // inside the control's square and as far outside it, above
        int desktop = 0;                  // how much lighter inside than outside
    };
    std::vector<Probe> probes;
    for (const char* name : {"Joystick", "Jump", "Crouch"})
        for (engine::GameObject* object : h.scene().allObjects(true))
            if (object->name() == name && object->getComponent<engine::RectTransform>()) {
                const engine::Rect r = object->getComponent<engine::RectTransform>()->screenRect();
                probes.push_back({name, {r.center().x, r.yMax() - 5}, {r.center().x, r.yMax() + 5}});
            }
    ASSERT_EQ(probes.size(), 3u);
    auto lighter = [&](const Probe& p) {
        auto sum = [](Color32 c) { return c.r + c.g + c.b; };
        return sum(at(p.inside)) - sum(at(p.outside));
    };
    for (Probe& p : probes) {
        p.desktop = lighter(p);
        EXPECT_LT(std::abs(p.desktop), 9) << p.control << " is not drawn on a desktop";
    }
    input.setTouchScreen(true);
    run(0.2f);
    screenshot("play-touch");
    for (const Probe& p : probes) EXPECT_GT(lighter(p), p.desktop + 10) << p.control << " on a touch screen";
}

}  // namespace
