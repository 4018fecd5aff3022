// Scene "Menu" drawn in a window: the main page with its pack list and their icons, the map page of a pack with a
// turning preview of a map, the settings page reached with the mouse, the chat with its badge and panel, and the
// loading page. Each frame is written as a PNG beside the build for a person to look at, and its pixels are checked
// where the menu puts its pieces (1280 x 720 screen, canvas units equal to pixels).

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenReading.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/gl/Screenshot.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/json/Record.h"
#include "engine/math/Color32.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/ContentRoot.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/chat/ShatControler.h"
#include "frontend/menu/MapPackSlot.h"
#include "frontend/menu/MapPreview.h"
#include "frontend/menu/MapSlot.h"
#include "frontend/menu/Menu.h"
#include "frontend/menu/MenuBuilding.h"
#include "frontend/menu/MenuEditMap.h"
#include "level/map/MapRecord.h"
#include "level/options/OptionKeys.h"
#include "netclient/messages/ChatMessage.h"
#include "play/settings/Settings.h"
#include "tests/frontend/MenuContentTypes.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class MenuScreenshot : public ::testing::Test, protected menutest::ScreenReading {
protected:
    engine::testing::ContentRoot content{CELLGATE_SOURCE_DIR "/content"};
    engine::testing::Harness h;

    void SetUp() override {
        openMenuWindow(h, kWidth, kHeight);
        if (!backend) return;
        // The menu is laid out for 1280 x 720; drawn at full size it fills the window.
        engine::prefs::Preferences::store().setInt("ResolutionTarget", 0);
        frontend::AuthenticationManager::PlayerData player;
        player.id = 3;
        player.PlayerName = "Painter";
        player.Money = 1250;
        player.MapsSlotCount = 4;
        frontend::PlayerRecord::store(engine::json::write(player));
        engine::prefs::Preferences::store().setString("0MapPackTargetName", "Laboratory");
        engine::prefs::Preferences::store().setString("2MapPackTargetName", "Towers");
        h.runtime().scenes().loadScene("Menu");
    }

    // Steps frames with the interface laid out over the screen as it is, as the desktop does.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            h.runtime().system<engine::EventSystem>().setScreenSize(
                {static_cast<float>(backend->screenWidth()), static_cast<float>(backend->screenHeight())});
            h.step(1.0f / 60.0f);
        }
    }

    engine::Rect rectOf(const std::string& path) {
        engine::GameObject* object = h.find(path);
        EXPECT_TRUE(object) << path;
        return object ? object->getComponent<engine::RectTransform>()->screenRect() : engine::Rect{};
    }
    // A left click where a person points, with the frames between that the interface reads it in.
    void clickAt(engine::Vector2 point) {
        engine::ScriptedInput input(h.runtime().system<engine::InputSystem>());
        input.moveMouse(point);
        frames(1);
        input.press("mouse left");
        frames(1);
        input.release("mouse left");
        frames(2);
    }
    // The pixel at a point of the screen as the interface's rectangles and the mouse give it: from the bottom-left.
    engine::Color32 shown(engine::Vector2 point) const {
        return at(static_cast<int>(point.x), kHeight - 1 - static_cast<int>(point.y));
    }
    // How many pixels of a screen rectangle pass a test.
    template <typename Test>
    int countIn(engine::Rect r, Test test) const {
        int count = 0;
        for (float y = std::floor(r.yMin()) + 0.5f; y < r.yMax(); ++y)
            for (float x = std::floor(r.xMin()) + 0.5f; x < r.xMax(); ++x)
                if (test(shown({x, y}))) ++count;
        return count;
    }
    // Dark pixels: the slate of the icons, not the light cells.
    int darkIn(engine::Rect r) const {
        return countIn(r, [](engine::Color32 p) { return p.r + p.g + p.b < 300; });
    }
    // Pure white pixels: what an image whose picture is missing draws.
    int whiteIn(engine::Rect r) const {
        return countIn(r, [](engine::Color32 p) { return near(p, engine::Color::white(), 4); });
    }
    // Pixels unlike the rectangle's bottom-left corner: the letters of a label over its ground.
    int writtenIn(engine::Rect r) const {
        const engine::Color32 ground = shown({r.xMin() + 1, r.yMin() + 1});
        return countIn(r, [&](engine::Color32 p) {
            return std::abs(p.r - ground.r) + std::abs(p.g - ground.g) + std::abs(p.b - ground.b) > 60;
        });
    }
};

TEST_F(MenuScreenshot, TheMainPageShowsTheHeaderMoneyAndThePackList) {
    frames(30);
    ASSERT_EQ(backend->screenWidth(), kWidth);
    capture("menu-main");
    const engine::Color cell(0.85f, 0.88f, 0.92f, 1);
    // Pack cells 56 high from 6 below the list's top (y 160), the list from x 40 to 420.
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(near(at(400, 160 + 6 + row * 62 + 10), cell));
    }
    // Each cell's name is drawn in dark letters over it.
    EXPECT_GT(differing(80, 166, 300, 222, engine::Color32(cell)), 40);
    // The header bar is dark, with the orange title and the money in yellow in it.
    engine::Color32 bar = at(900, 10);
    EXPECT_LT(bar.r + bar.g + bar.b, 150);
    EXPECT_GT(differing(30, 5, 300, 65, bar), 300);
    EXPECT_GT(differing(1130, 5, 1250, 65, bar), 100);
    // Below the list, the page's panel over the background rendered by the level camera.
    engine::Color32 below = at(200, 690);
    EXPECT_GT(below.b, below.r);
}

TEST_F(MenuScreenshot, PackCellsShowAFullPackOrAnEmptyOne) {
    frames(30);
    capture("menu-pack-icons");
    // Slots 0 and 2 hold packs, 1 and 3 offer "Create". Each icon is 40 x 40 at the cell's left.
    frontend::MenuBuilding& packs = *frontend::MenuBuilding::_MenuBuilding;
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const engine::Rect icon = packs.PackList->cells()[static_cast<std::size_t>(row)]
                                      .object->getComponent<frontend::MapPackSlot>()
                                      ->icon->getComponent<engine::RectTransform>()
                                      ->screenRect();
        EXPECT_EQ(whiteIn(icon), 0) << "a picture, not a white square";
        const int dark = darkIn(icon);
        if (row % 2 == 0)
            EXPECT_GT(dark, 600) << "a full crate: " << dark;
        else
            EXPECT_TRUE(dark > 250 && dark < 600) << "an empty crate's outline and plus: " << dark;
    }
}

TEST_F(MenuScreenshot, APackPageShowsItsMapsAndATurningPreview) {
    frames(5);
    frontend::MenuBuilding& packs = *frontend::MenuBuilding::_MenuBuilding;
    frontend::Menu& menu = *frontend::Menu::_Menu;
    packs.PackList->cells()[1].object->getComponent<frontend::MapPackSlot>()->OpenMapPack();
    packs.PackName->setText("Demo pack");
    packs.CreatePack();
    frontend::MenuEditMap& maps = *frontend::MenuEditMap::menuEditMap;
    maps.AddLevel();
    maps.AddLevel();
    frames(60);
    ASSERT_EQ(menu._LastOpenUI.get(), menu.MapSelection.get());
    capture("menu-pack-before-preview");
    std::vector<std::uint8_t> without = screen;

    // The first map: three rooms in a row (the blank room's faces in each), a lamp and a block in the middle one.
    std::string room = engine::resources::Resources::loadText("DefoltMap").value();
    level::SaveDataJSON map = engine::json::read<level::SaveDataJSON>(room).value();
    level::SaveDataWalls walls = map.SaveDataWall[0];
    for (int x : {4, 8}) {
        walls.W[0].D = {"0", std::to_string(x), "0", "0"};
        map.SaveDataWall.push_back(walls);
    }
    map.SaveDataObject.push_back({{"66", "4", "1.5", "1.5", "0", "0", "0", "1"}});
    map.SaveDataObject.push_back({{"97", "3", "-2", "-1", "0", "1", "0"}});
    engine::prefs::Preferences::store().setString("1Map-1Save", engine::json::write(map));
    std::vector<frontend::MapSlot*> cells;
    for (engine::Transform* c : maps.contener->children())
        if (auto* slot = c->gameObject().getComponent<frontend::MapSlot>()) cells.push_back(slot);
    ASSERT_EQ(cells.size(), 3u);
    cells[0]->MapSlotTarget();
    maps.PrevievMap();
    frames(90);
    capture("menu-pack-preview");

    // The page's panel covers the page area to the top: its title reads over it, not over the lit wall behind.
    const engine::Color32 panel = at(420, 100);
    EXPECT_LT(panel.r + panel.g + panel.b, 240) << "the wall dimmed";
    EXPECT_GT(differing(440, 90, 840, 140, panel), 300) << "the title";
    // Left of the title, where the lit back wall was seen, from just below the mask's soft edge.
    EXPECT_EQ(whiteIn(engine::Rect(382, kHeight - 150, 80, 64)), 0) << "no light band at the page's top";
    // Each map cell's picture is drawn: a map's plan.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Rect picture = cells[i]->ImageSprite->getComponent<engine::RectTransform>()->screenRect();
        EXPECT_EQ(whiteIn(picture), 0);
        EXPECT_GT(darkIn(picture), 150);
    }
    // Map cells in the grid: the selected one in orange, the others light.
    EXPECT_TRUE(near(at(48, 180), engine::Color(0.95f, 0.55f, 0.15f, 1)));
    EXPECT_TRUE(near(at(210, 180), engine::Color(0.85f, 0.88f, 0.92f, 1)));
    // The preview window on the right (x 742 to 1254, y 144 to 612) showed the camera's empty view before; now the
    // rooms are in it.
    int changed = 0;
    for (int y = 150; y < 606; ++y)
        for (int x = 748; x < 1248; ++x) {
            std::size_t row = static_cast<std::size_t>(kHeight - 1 - y);
            std::size_t i = (row * kWidth + static_cast<std::size_t>(x)) * 4;
            if (std::abs(screen[i] - without[i]) + std::abs(screen[i + 1] - without[i + 1]) +
                    std::abs(screen[i + 2] - without[i + 2]) >
                30)
                ++changed;
        }
    EXPECT_GT(changed, 5000);
    EXPECT_TRUE(frontend::MapPreview::mapPreview->generation);
}

TEST_F(MenuScreenshot, TheSettingsTabOpensAPageWithEveryOptionDrawnAndWorkedWithTheMouse) {
    frames(5);
    clickAt(rectOf("Canvas/Header/SettingsTab").center());
    frames(60);
    ASSERT_EQ(frontend::Menu::_Menu->_LastOpenUI->name(), "SettingsPage");
    capture("menu-settings");
    const std::string card = "Canvas/PageArea/SettingsPage/Card/";
    // A point a few pixels inside an object's left edge, half way up, clear of its label.
    auto leftOf = [&](const std::string& path) {
        const engine::Rect r = rectOf(path);
        return shown({r.xMin() + 4, r.center().y});
    };
    const engine::Color box(0.85f, 0.87f, 0.9f, 1);
    const engine::Color slate(0.3f, 0.32f, 0.36f, 1);
    const engine::Color fill(0.95f, 0.55f, 0.15f, 1);
    const struct {
        const char* path;
        engine::Color colour;
    } drawn[] = {
        {"", engine::Color(0.08f, 0.09f, 0.11f, 1)},  // the card
        {"Bloom/Box", box},
        {"AntiAliasing/Box", box},
        {"ChromaticAberration/Box", box},
        {"DownloadAudioDialog/Box", box},
        {"Resolution", slate},
        {"Sensitivity", slate},
        {"Sensitivity/Track", fill},  // filled from its start
        {"Fov/Track", fill},
        {"EffectsVolume/Track", fill},
        {"MusicVolume/Track", fill},
        {"Bloom/Checkmark", engine::Color(0.2f, 0.6f, 0.3f, 1)},  // bloom is on by default
    };
    for (const auto& d : drawn) {
        SCOPED_TRACE(d.path);
        EXPECT_TRUE(near(leftOf(*d.path ? card + d.path : card.substr(0, card.size() - 1)), d.colour, 16));
    }
    // The sensitivity (0.5 of 0.01 to 1) fills half its track; past its handle the track is dark.
    const engine::Rect track = rectOf(card + "Sensitivity/Track");
    EXPECT_TRUE(near(shown({track.xMax() - 3, track.center().y}), engine::Color(0.14f, 0.15f, 0.18f, 1), 16));
    EXPECT_TRUE(near(shown(rectOf(card + "Sensitivity/Handle").center()), engine::Color(0.9f, 0.92f, 0.95f, 1), 16));
    // Every label and value is written, the dropdown's caption too.
    for (const char* text :
         {"Resolution/Label", "Bloom/Label", "AntiAliasing/Label", "ChromaticAberration/Label", "Sensitivity/Label",
          "SensitivityValue", "Fov/Label", "FovValue", "EffectsVolume/Label", "EffectsVolumeValue", "MusicVolume/Label",
          "MusicVolumeValue", "DownloadAudioDialog/Label"}) {
        SCOPED_TRACE(text);
        EXPECT_GT(writtenIn(rectOf(card + text)), 40);
    }

    // A click on bloom's box turns it off: the mark goes and the store keeps it.
    clickAt(rectOf(card + "Bloom/Box").center());
    capture("menu-settings-bloom-off");
    EXPECT_EQ(engine::prefs::Preferences::store().getInt(level::options::Bloom), 0);
    EXPECT_TRUE(near(shown(rectOf(card + "Bloom/Box").center()), box, 16));
    // The resolution list opens over the page and takes a click.
    clickAt(rectOf(card + "Resolution").center());
    auto* resolution = h.find(card + "Resolution")->getComponent<engine::Dropdown>();
    ASSERT_TRUE(resolution->expanded());
    capture("menu-settings-resolution-list");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const engine::GameObject& entry = resolution->list()->transform().getChild(i)->gameObject();
        EXPECT_GT(writtenIn(entry.getComponent<engine::RectTransform>()->screenRect()), 40) << "its entries written";
    }
    clickAt(resolution->list()
                ->transform()
                .getChild(2)
                ->gameObject()
                .getComponent<engine::RectTransform>()
                ->screenRect()
                .center());
    EXPECT_FALSE(resolution->expanded());
    EXPECT_EQ(engine::prefs::Preferences::store().getInt(level::options::ResolutionTarget), 2);
    EXPECT_EQ(resolution->captionText->text, "853 x 480");
    // And Back leads to the pack list again.
    clickAt(rectOf("Canvas/PageArea/SettingsPage/Back").center());
    frames(60);
    EXPECT_EQ(frontend::Menu::_Menu->_LastOpenUI->name(), "MainPage");
}

TEST_F(MenuScreenshot, TheChatShowsItsBadgeThenItsPanelWithTheLines) {
    frames(5);
    frontend::ShatControler& chat = *frontend::ShatControler::shatControler;
    for (const char* text :
         {"anyone for a race? my pack is Pub4x2yend", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82!"}) {
        netclient::InternalMessages::ChatMessage line;
        line.SenderName = "Ann";
        line.Text = text;
        chat.OnChatMessage(line);
    }
    frames(10);
    capture("menu-chat-badge");
    // The chat button beside the pack list's foot (x 440 to 570, y 660 to 706) with the red badge on its top right
    // corner.
    EXPECT_TRUE(near(at(450, 666), engine::Color(0.42f, 0.27f, 0.55f, 1)));
    EXPECT_TRUE(near(at(560, 648), engine::Color(0.85f, 0.15f, 0.2f, 1)));
    EXPECT_EQ(chat.UnreadMessagesVievText->text, "2");

    chat.OpenChat();
    frames(30);
    capture("menu-chat-open");
    EXPECT_EQ(chat.UnreadMessages, 0);
    EXPECT_FALSE(near(at(560, 648), engine::Color(0.85f, 0.15f, 0.2f, 1)));
    // The panel (x 800 to 1260, y 80 to 640) is dark; its two lines are written at the top of its list.
    engine::Color32 panel = at(1240, 560);
    EXPECT_LT(panel.r + panel.g + panel.b, 120);
    EXPECT_GT(differing(810, 130, 1250, 200, panel), 200);
    // The input field is light, under the list.
    EXPECT_TRUE(near(at(850, 610), engine::Color(0.95f, 0.95f, 0.95f, 1)));
}

// While a scene loads, its loading page hides the whole menu behind a dark ground, with the bar and the percentage on
// it.
TEST_F(MenuScreenshot, TheLoadingPageCoversTheMenuWithItsBar) {
    frames(10);
    h.find("Canvas/Settings")->getComponent<play::Settings>()->showLoadingPage(true);
    frames(2);
    capture("menu-loading");
    const engine::Color ground(0.05f, 0.05f, 0.07f, 1);
    for (auto [x, y] : {std::pair{100, 400}, {1180, 400}, {640, 680}, {900, 10}, {200, 200}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        EXPECT_TRUE(near(at(x, y), ground));
    }
    const engine::Color32 page = at(100, 400);
    // The bar, 600 x 20 below the middle, and the percentage over it.
    EXPECT_GT(differing(340, 392, 940, 408, page), 4000);
    EXPECT_GT(differing(580, 340, 700, 380, page, 150), 30) << "light letters";
}

}  // namespace
