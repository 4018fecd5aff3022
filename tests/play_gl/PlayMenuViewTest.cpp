// Play's interface drawn by the GL backend: the way back to the editor and the hint at the top of the view, the
// settings panel that Escape opens with its ways on, and the finish screen with its grades.

#include <string>

#include <gtest/gtest.h>

#include "PlayRoomView.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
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
    input.press("escape");
    run(playgltest::kFrame);
    input.release("escape");
    run(0.2f);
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

}  // namespace
