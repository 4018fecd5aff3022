// Scene "Menu" drawn in a window: the main page with its pack list, the map page of a pack with a turning
// preview of a map, and the chat with its badge and panel. Each frame is written as a PNG beside the build for a
// person to look at, and its pixels are checked where the menu puts its pieces (1280 x 720 screen, canvas units
// equal to pixels).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenReading.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/gl/Screenshot.h"
#include "engine/json/Record.h"
#include "engine/math/Color32.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/ContentRoot.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/chat/ShatControler.h"
#include "frontend/menu/MapPackSlot.h"
#include "frontend/menu/MapPreview.h"
#include "frontend/menu/MapSlot.h"
#include "frontend/menu/Menu.h"
#include "frontend/menu/MenuBuilding.h"
#include "frontend/menu/MenuEditMap.h"
#include "level/map/MapRecord.h"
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

}  // namespace
