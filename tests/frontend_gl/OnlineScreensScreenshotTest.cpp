// Scene "Menu" drawn in a window with the reference back end on loopback: the workshop page with published packs,
// the speed-run screen with its board, and the placeholder of a rewarded advert. Each frame is written as a PNG
// beside the build, and its pixels are checked where the menu puts those pieces (1280 x 720, canvas units equal
// to pixels).

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenReading.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/gl/Screenshot.h"
#include "engine/http/Form.h"
#include "engine/json/Record.h"
#include "engine/math/Color32.h"
#include "engine/platform/RewardedAdverts.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/ContentRoot.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "frontend/PackMapList.h"
#include "frontend/ads/AdsController.h"
#include "frontend/backend/BackendAddress.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/menu/Menu.h"
#include "frontend/speedrun/Speedrun.h"
#include "frontend/workshop/MapWorkshopSlot.h"
#include "frontend/workshop/WorkshopLoad.h"
#include "level/language/LanguageControler.h"
#include "play/settings/Settings.h"
#include "services/backend/Backend.h"
#include "services/backend/BackendServer.h"
#include "tests/frontend/MenuContentTypes.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

backend::BackendOptions withTestControls() {
    backend::BackendOptions options;
    options.testControls = true;
    return options;
}

class OnlineScreensScreenshot : public ::testing::Test, protected menutest::ScreenReading {
protected:
    // The servers come first, so that they outlive the harness and its kept-alive connections.
    backend::Backend peer{withTestControls()};
    backend::BackendServer server{peer, "127.0.0.1", 0};
    engine::testing::ContentRoot content{CELLGATE_SOURCE_DIR "/content"};
    engine::testing::Harness h;

    void SetUp() override {
        server.start();
        const std::string address = "http://127.0.0.1:" + std::to_string(server.port());
        frontend::BackendAddress::setSource([address] { return address; });
        engine::RewardedAdverts::configure({});
        openMenuWindow(h, kWidth, kHeight);
        if (!backend) return;
        engine::prefs::Preferences::store().setInt("ResolutionTarget", 0);
    }
    void TearDown() override { frontend::BackendAddress::setSource({}); }

    std::string post(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields) {
        engine::http::Form form;
        for (const auto& [name, value] : fields) form.add(name, value);
        return peer.answer(path, form.encoded(), "").body;
    }
    // An account that publishes a pack of one map in its slot 0; its record.
    std::string publishAs(const std::string& name, const std::string& pack) {
        post("/Registration", {{"GoogleID", ""}, {"MobileID", name}, {"Name", name}});
        std::string record = post("/Avtorization", {{"GoogleID", ""}, {"MobileID", name}});
        const std::string id = std::to_string(frontend::PlayerRecord::parse(record)->id);
        const std::string list = R"({"slotSave":[{"mapID":1,"mapName":"Room"}]})";
        std::string version =
            post("/UploadPackBD",
                 {{"PlayerID", id}, {"SlotPack", "0"}, {"PlayerName", name}, {"NamePack", pack}, {"JSON", list}});
        const std::string year = version.substr(0, version.find('|'));
        const std::string month = version.substr(version.find('|') + 1);
        post("/UploadMap", {{"PlayerID", id},
                            {"Pack", "0"},
                            {"MapID", "1"},
                            {"SaveMap", "{}"},
                            {"SaveDialog", ""},
                            {"Year", year},
                            {"Month", month}});
        post("/UploadEnd", {{"PlayerID", id}, {"SlotPack", "0"}});
        return record;
    }

    void loadMenu(const std::string& record) {
        frontend::PlayerRecord::store(record);
        h.runtime().scenes().loadScene("Menu");
        frames(5);
    }
    // Steps frames with the interface laid out over the screen as it is, as the desktop does, with real time for
    // the network between them.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            h.runtime().system<engine::EventSystem>().setScreenSize(
                {static_cast<float>(backend->screenWidth()), static_cast<float>(backend->screenHeight())});
            h.step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    bool framesUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 2000 && !condition(); ++i) frames(1);
        return condition();
    }
    // How many pixels of a rectangle are clearly green.
    int green(int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                engine::Color32 p = at(x, y);
                if (p.g > p.r + 60 && p.g > p.b + 60) ++count;
            }
        return count;
    }
    bool loadingHidden() { return !frontend::Menu::_Menu->loading->activeSelf(); }
    // The right end of the light letters of the pack page's heading line (x 40 to 560, y 160 to 188); 0 when
    // nothing is written there.
    int headingEnd() const {
        int end = 0;
        for (int y = 160; y < 188; ++y)
            for (int x = 40; x < 560; ++x) {
                engine::Color32 p = at(x, y);
                if (p.r + p.g + p.b > 500) end = std::max(end, x);
            }
        return end;
    }
};

TEST_F(OnlineScreensScreenshot, TheWorkshopPageListsThePublishedPacksAndOpensOne) {
    publishAs("Ann", "Laboratory");
    std::string viewer = publishAs("Bob", "Towers");
    loadMenu(viewer);
    frontend::Menu& menu = *frontend::Menu::_Menu;
    // The header's workshop tab: the page opens and the first page of packs loads.
    menu.OpenUI(menu.Workshop.get());
    frontend::WorkshopLoad::APIworkshopLoad->LoadWorkshopMap();
    ASSERT_TRUE(
        framesUntil([&] { return loadingHidden() && frontend::WorkshopLoad::APIworkshopLoad->Slots.size() == 2; }));
    frames(60);
    capture("menu-workshop");

    // Two cells side by side from the grid's top-left corner (x 50, y 160), 580 by 80, light grey.
    const engine::Color cell(0.85f, 0.88f, 0.92f, 1);
    EXPECT_TRUE(near(at(56, 166), cell));
    EXPECT_TRUE(near(at(656, 166), cell));
    // Each shows its name in dark letters, and the star bar at its right.
    EXPECT_GT(differing(66, 170, 440, 230, engine::Color32(cell)), 40);
    EXPECT_GT(differing(666, 170, 1040, 230, engine::Color32(cell)), 40);
    // No second row.
    EXPECT_FALSE(near(at(56, 260), cell));

    frontend::WorkshopLoad& workshop = *frontend::WorkshopLoad::APIworkshopLoad;
    workshop.OpenSlot(workshop.Slots[0]->getComponent<frontend::MapWorkshopSlot>());
    ASSERT_TRUE(framesUntil([&] { return loadingHidden(); }));
    frames(60);
    ASSERT_EQ(menu._LastOpenUI.get(), menu.WorkshopPlayMap.get());
    capture("menu-workshop-pack");
    // The title, the play button (green) and the share button (blue).
    EXPECT_TRUE(near(at(60, 590), engine::Color(0.2f, 0.6f, 0.3f, 1)));
    EXPECT_TRUE(near(at(280, 590), engine::Color(0.2f, 0.45f, 0.75f, 1)));

    // The heading over the pack's name in Russian is the word for a pack's name ("Название"), twice as long as
    // the English "Name", not the shorter word for a person's name.
    const int english = headingEnd();
    EXPECT_GT(english, 80);
    level::LanguageControler::languageControler->LanguagTarget("Россия");
    workshop.OpenSlot(workshop.Slots[0]->getComponent<frontend::MapWorkshopSlot>());
    ASSERT_TRUE(framesUntil([&] { return loadingHidden(); }));
    frames(5);
    capture("menu-workshop-pack-ru");
    EXPECT_GT(headingEnd(), english + 25);
}

TEST_F(OnlineScreensScreenshot, TheSpeedrunScreenShowsItsBoardAndTheAdvertPlaceholderCoversTheMenu) {
    std::string ann = publishAs("Ann", "Race");
    post("/TestIventSpeedrun", {{"Action", "open"}, {"MapID", "1"}, {"Seconds", "7200"}});
    const std::string annId = std::to_string(frontend::PlayerRecord::parse(ann)->id);
    post("/IventSpeedrunSendTime", {{"PlayerID", annId}, {"Name", "Ann"}, {"Time", "75.5"}});
    loadMenu(ann);
    frontend::Menu& menu = *frontend::Menu::_Menu;
    menu.OpenUI(menu.Workshop.get());
    frames(60);
    // The page of the speed-run screen, as the workshop page's button opens it.
    engine::GameObject* speedrunPage = &frontend::Speedrun::speedrun->TakeReward->transform().parent()->gameObject();
    ASSERT_TRUE(speedrunPage);
    menu.OpenUI(speedrunPage);
    frontend::Speedrun::speedrun->OpenSpeedrun();
    ASSERT_TRUE(framesUntil([&] { return loadingHidden() && frontend::Speedrun::speedrun->startTime != 0; }));
    frames(60);
    capture("menu-speedrun");

    // The board (x 40 to 740 from y 160) has the one row, 40 high, in green letters: the player's own.
    EXPECT_GT(green(40, 164, 740, 204), 200);
    EXPECT_EQ(green(40, 208, 740, 600), 0);
    // No cool-down: the full green bar (x 830 to 1250, 200 above the page's bottom) and the play button.
    EXPECT_TRUE(near(at(1000, 720 - 212), engine::Color(0, 1, 0, 1)));
    EXPECT_TRUE(near(at(1100, 720 - 136), engine::Color(0.2f, 0.6f, 0.3f, 1)));

    // The money advert: the stand-in's placeholder covers the screen with its label while it runs.
    frames(5);
    auto* buttons = h.find("RewardButtons")->getComponent<frontend::AdsController>();
    ASSERT_TRUE(buttons->button_Rewarded_Android_ADD_Money_25->activeSelf());
    buttons->Show_Rewarded_Android_ADD_Money_25();
    frames(30);
    capture("menu-advert");
    engine::Color32 cover = at(100, 100);
    EXPECT_LT(cover.r + cover.g + cover.b, 60);
    EXPECT_GT(differing(340, 330, 940, 390, cover), 200);
    const std::int32_t before = frontend::PlayerRecord::load()->Money;
    ASSERT_TRUE(framesUntil([&] { return frontend::PlayerRecord::load()->Money == before + 25; }));
    frames(10);
    capture("menu-after-advert");
    EXPECT_GT(differing(90, 90, 110, 110, cover), 50) << "the placeholder stayed";
}

}  // namespace
