// A person's way through the online menu on the reference back end over loopback, with scene "Menu" and scene
// "Play" as content: a pack of two maps (one of half a megabyte) is published, found on the workshop page and by
// its share code, downloaded into the pack cache, played map after map to the finish screen and graded.

#include <string>

#include "OnlineMenuFixture.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Scene.h"
#include "engine/input/InputTypes.h"
#include "engine/json/Record.h"
#include "engine/platform/Clipboard.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/ui/Button.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/backend/VLUtilitu.h"
#include "frontend/menu/PackKeys.h"
#include "level/map/MapRecord.h"
#include "play/level/PlayMapBuild.h"
#include "play/settings/Settings.h"

namespace menutest {
namespace {

class WorkshopJourney : public OnlineMenuFixture {
protected:
    void SetUp() override {
        engine::registerAudioTypes();
        // Scene "Play" animates and reads input too.
        engine::registerAnimTypes();
        engine::registerInputTypes();
        engine::resources::SceneLoader::install(h.runtime().scenes());
        play::Settings::writeDefaults();
        frontend::PlayerRecord::store(signIn("Maker"));
        h.runtime().scenes().loadScene("Menu");
        h.step();
    }

    std::string shownPage() {
        frontend::Menu& menu = *frontend::Menu::_Menu;
        return menu._LastOpenUI ? menu._LastOpenUI->name() : std::string();
    }
    // Steps until the scene switch asked for has happened; the active scene's name.
    std::string nextScene() {
        engine::Scene* before = &h.runtime().activeScene();
        stepUntil([&] { return &h.runtime().activeScene() != before; });
        h.step();
        return h.runtime().activeScene().name();
    }
    // The blank room repeated along x until the record has at least `bytes` bytes.
    static std::string mapOfSize(std::size_t bytes) {
        std::string room = engine::resources::Resources::loadText("DefoltMap").value();
        level::SaveDataJSON map = engine::json::read<level::SaveDataJSON>(room).value();
        const level::SaveDataWalls first = map.SaveDataWall[0];
        for (int x = 4; engine::json::write(map).size() < bytes; x += 4) {
            level::SaveDataWalls next = first;
            next.W[0].D = {"0", std::to_string(x), "0", "0"};
            map.SaveDataWall.push_back(next);
        }
        return engine::json::write(map);
    }
};

TEST_F(WorkshopJourney, APublishedPackIsFoundDownloadedPlayedToTheFinishAndGraded) {
    // A new pack in slot 0 with a second map; the first grows to half a megabyte, and both have a start and exit.
    frontend::MenuBuilding& manager = *frontend::MenuBuilding::_MenuBuilding;
    manager.PackList->cells()[0].object->getComponent<engine::Button>()->onClick.raise();
    ASSERT_TRUE(settlePages());
    manager.PackName->setText("Half a megabyte");
    click("Canvas/PageArea/MapPackSlotCreate/Create");
    ASSERT_TRUE(settlePages());
    click("Canvas/PageArea/MapSelection/Maps/AddButton");
    h.step();
    const std::string big = mapOfSize(500 * 1000);
    store->setString(frontend::PackMapKeys::of(0, 1).Save, big);
    for (int map : {1, 2}) store->setInt(frontend::PackMapKeys::of(0, map).ExitEndStart, 1);
    click("Canvas/PageArea/MapSelection/Back");
    ASSERT_TRUE(settlePages());

    // Publish it.
    manager.PackList->cells()[0].object->getComponent<engine::Button>()->onClick.raise();
    click("Canvas/PageArea/MainPage/TargetMapPack/Publish");
    ASSERT_TRUE(settleLoading());
    frontend::Menu& menu = *frontend::Menu::_Menu;
    ASSERT_TRUE(menu.Published->activeSelf());
    ASSERT_FALSE(menu.ErrorPublishedMap->activeSelf());
    const std::string serverId = store->getString(frontend::PackKeys::of(0).BDID);
    ASSERT_EQ(serverId, "1");

    // Its share code, copied from the pack manager.
    click("Canvas/PageArea/MainPage/TargetMapPack/Share");
    const std::string code = engine::Clipboard::text();
    ASSERT_TRUE(code.starts_with("Pub") && code.ends_with("end")) << code;

    // The workshop tab lists it.
    click("Canvas/Header/WorkshopTab");
    ASSERT_TRUE(settleLoading());
    ASSERT_TRUE(settlePages());
    EXPECT_EQ(shownPage(), "Workshop");
    ASSERT_EQ(workshopCells().size(), 1u);
    EXPECT_EQ(workshopCells()[0]->Name->text, "Half a megabyte");

    // The share code finds it too.
    frontend::WorkshopLoad& workshop = *frontend::WorkshopLoad::APIworkshopLoad;
    workshop.workshopLoadShat(std::to_string(frontend::VLUtilitu::DecodeURL(code.substr(3, code.size() - 6))));
    ASSERT_TRUE(settleLoading());
    ASSERT_EQ(workshopCells().size(), 1u);
    EXPECT_EQ(workshopCells()[0]->Data.id, 1);

    // Opening it downloads both maps into the cache, byte for byte.
    workshopCells()[0]->getComponent<engine::Button>()->onClick.raise();
    ASSERT_TRUE(settleLoading());
    ASSERT_TRUE(settlePages());
    EXPECT_EQ(shownPage(), "WorkshopPlayMap");
    const std::string key = store->getString("MapKeyTarget");
    EXPECT_TRUE(store->getString(key + "|1Save") == big);
    EXPECT_EQ(store->getString(key + "|2Save"), engine::resources::Resources::loadText("DefoltMap").value());

    // Play: the first map, then the second, then the finish screen with the grade on offer.
    click("Canvas/PageArea/WorkshopPlayMap/Play");
    ASSERT_EQ(nextScene(), "Play");
    ASSERT_TRUE(play::PlayMapBuild::playMapBuild);
    EXPECT_EQ(store->getInt(key + "|StartSlot"), 0);
    play::PlayMapBuild::playMapBuild->Finish();
    ASSERT_EQ(nextScene(), "Play");
    EXPECT_EQ(store->getInt(key + "|StartSlot"), 1);
    play::Settings& hub = *play::Settings::settings;
    play::PlayMapBuild::playMapBuild->Finish();
    h.step();
    EXPECT_TRUE(hub.FinishUI->activeSelf());
    EXPECT_TRUE(hub.FinishLike->activeSelf());

    hub.GradeCalculator("4");
    ASSERT_TRUE(stepUntil([&] { return !hub.FinishLike->activeSelf(); }));
    auto listed = engine::json::read<level::PackDataList>(
        "{\"PackData\":" + direct("/DownloadListWorkshop", {{"LoadLimit", "0"}, {"LoadCount", "1"}, {"MapID", "1"}}) +
        "}");
    ASSERT_TRUE(listed);
    EXPECT_FLOAT_EQ(listed.value().PackData.at(0).MapScore, 4.0f);
    EXPECT_EQ(listed.value().PackData.at(0).PlayCount, 1);
}

}  // namespace
}  // namespace menutest
