/*
 * Runs the pack manager's publishing and slot purchase against a scripted server, then checks the
 * posted requests, the pages shown and the local store. A test writes a pack with storePack,
 * queues replies with scripted.script and starts the action on the built MenuBuilding. Publishing
 * is a chain: the pack request, one upload per map, then an end request whose reply is the server
 * id. Replies are scripted before the action starts, because script() also clears the posts kept
 * so far.
 */
#include <string>
#include <vector>

#include "OnlineMenuFixture.h"
#include "engine/json/Record.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/menu/PackKeys.h"
#include "level/settings/SettingsEvents.h"

namespace menutest {
namespace {

// One map as storePack writes it. With published false its copies are blank, so it needs a
// non-empty save to count as changed: an empty one would equal its blank copy.
struct LocalMap {
    int id;
    std::string name;
    std::string save;
    std::string dialogs;
    bool startAndExit = true;
    bool published = false;  // its published copies equal it
};

class Publishing : public OnlineMenuFixture {
protected:
    frontend::MenuBuilding* manager = nullptr;

    void SetUp() override {
        useScripted(true);
        storePlayer(2, 500);
        manager = &buildPacks();
        h.step();
        manager->PackList->refillCells();
    }

    // A repeated call overwrites the maps it names and leaves other keys alone, BDID among them,
    // so a test that loops over cases and checks BDID resets it itself.
    void storePack(int slot, const std::vector<LocalMap>& maps) {
        frontend::PackKeys keys = frontend::PackKeys::of(slot);
        store->setString(keys.MapPackTargetName, "Pack " + std::to_string(slot));
        frontend::SaveDataSlot list;
        for (const LocalMap& map : maps) {
            list.slotSave.push_back({map.id, map.name});
            frontend::PackMapKeys mapKeys = frontend::PackMapKeys::of(slot, map.id);
            store->setString(mapKeys.Name, map.name);
            store->setString(mapKeys.Save, map.save);
            store->setString(mapKeys.SaveDialogs, map.dialogs);
            store->setInt(mapKeys.ExitEndStart, map.startAndExit ? 1 : 0);
            store->setString(mapKeys.SaveLast, map.published ? map.save : "");
            store->setString(mapKeys.SaveDialogsLast, map.published ? map.dialogs : "");
        }
        store->setString(keys.MapsData, engine::json::write(list));
    }

    void publish(int slot) {
        // A fatal assertion in a helper leaves the helper, not the test; here it keeps a missing
        // cell from being dereferenced below.
        ASSERT_TRUE(packCell(slot));
        packCell(slot)->OpenMapPack();
        manager->SavePackServer();
        settleLoading();
    }

    bool shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    frontend::Menu& menu() { return *frontend::Menu::_Menu; }
};

TEST_F(Publishing, TheChecksStopAPublishBeforeAnyRequest) {
    struct Case {
        const char* what;
        std::vector<LocalMap> maps;
        const char* errorText;  // nullptr: no error page
        bool noChange;
    };
    // The rows fix the order of the checks. The unchanged pack has a map without a start and still
    // gets the no-change page. In the third row the changed First lets the check go on, and it is
    // the unchanged Second that stops the publish.
    const Case cases[] = {
        {"no maps", {}, "There are no maps in this map pack", false},
        {"nothing changed, even without a start",
         {{1, "First", "a", "d", false, true}, {2, "Second", "b", "", true, true}},
         nullptr,
         true},
        {"a changed map, another without start or exit",
         {{1, "First", "a2", "d", true, false}, {2, "Second", "b", "", false, true}},
         "There is no Start or Exit on the map 'Second'",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The server answers 200 "ok" when its script is empty, so a request that slipped through
        // would be kept and would fail the check on posts().
        scripted.script({});
        menu().ErrorUI->setActive(false);
        menu().NoChangeMap->setActive(false);
        manager->ErrorText->text = "";
        storePack(0, c.maps);
        publish(0);
        EXPECT_TRUE(scripted.posts().empty());
        EXPECT_EQ(shown(menu().ErrorUI), c.errorText != nullptr);
        EXPECT_EQ(manager->ErrorText->text, c.errorText ? c.errorText : "");
        EXPECT_EQ(shown(menu().NoChangeMap), c.noChange);
        EXPECT_FALSE(shown(menu().loading));
    }
}

TEST_F(Publishing, ADialogueChangeAloneIsPublishedWithTheYearAndMonthOfThePackReply) {
    storePack(0, {{1, "First", "a", "d1", true, true}, {2, "Second", "b", "", true, true}});
    // Map 2 was stored with empty dialogues and an equal copy, so this write is the pack's sole
    // difference. Both maps are uploaded all the same.
    store->setString(frontend::PackMapKeys::of(0, 2).SaveDialogs, "new lines");
    // "2024|5" splits into Year 2024 and Month 5, which the map uploads carry; the final "17" is
    // kept as BDID.
    scripted.script({{200, "2024|5"}, {200, "ok"}, {200, "ok"}, {200, "17"}});
    publish(0);

    EXPECT_EQ(scripted.paths(), (std::vector<std::string>{"/UploadPackBD", "/UploadMap", "/UploadMap", "/UploadEnd"}));
    const auto posts = scripted.posts();
    EXPECT_EQ(posts[0].fields.at("PlayerID"), "7");
    EXPECT_EQ(posts[0].fields.at("NamePack"), "Pack 0");
    EXPECT_EQ(posts[0].fields.at("PlayerName"), "Tester");
    // Posts 1 and 2 are the map uploads and the maps have ids 1 and 2, so i is both the post index
    // and the expected MapID.
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(posts[i].fields.at("Year"), "2024");
        EXPECT_EQ(posts[i].fields.at("Month"), "5");
        EXPECT_EQ(posts[i].fields.at("MapID"), std::to_string(i));
        EXPECT_EQ(posts[i].fields.at("Pack"), "0");
    }
    EXPECT_EQ(posts[2].fields.at("SaveDialog"), "new lines");
    EXPECT_EQ(store->getString(frontend::PackKeys::of(0).BDID), "17");
    EXPECT_EQ(store->getString(frontend::PackMapKeys::of(0, 2).SaveDialogsLast), "new lines");
    EXPECT_TRUE(shown(menu().Published));
    EXPECT_FALSE(shown(manager->ButtonPublic));
    EXPECT_TRUE(shown(manager->ButtonPublicShare));
    EXPECT_FALSE(shown(menu().loading));
}

TEST_F(Publishing, AFailureOrAMalformedReplyEndsTheChainAndChangesNothingLocal) {
    struct Case {
        const char* what;
        std::vector<SequenceServer::Answer> answers;
        std::vector<std::string> paths;
    };
    const std::string pack = "/UploadPackBD", map = "/UploadMap", end = "/UploadEnd";
    // The expected paths stop at the request whose reply is bad. In the last row all five requests
    // run and the end reply fails, because "<html>" is not a number.
    const Case cases[] = {
        {"second of three maps refused", {{200, "2024|5"}, {200, "ok"}, {200, "error"}}, {pack, map, map}},
        {"second of three maps lost in transport", {{200, "2024|5"}, {200, "ok"}, {500, ""}}, {pack, map, map}},
        {"pack reply without year and month", {{200, "2024"}}, {pack}},
        {"pack reply with three parts", {{200, "2024|5|x"}}, {pack}},
        {"server id that is no number",
         {{200, "2024|5"}, {200, "ok"}, {200, "ok"}, {200, "ok"}, {200, "<html>"}},
         {pack, map, map, map, end}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storePack(0, {{1, "A", "a", "", true, false}, {2, "B", "b", "", true, false}, {3, "C", "c", "", true, false}});
        store->setString(frontend::PackKeys::of(0).BDID, "");
        menu().ErrorPublishedMap->setActive(false);
        scripted.script(c.answers);
        publish(0);
        EXPECT_EQ(scripted.paths(), c.paths);
        EXPECT_TRUE(shown(menu().ErrorPublishedMap));
        EXPECT_FALSE(shown(menu().loading));
        EXPECT_FALSE(shown(menu().Published));
        EXPECT_EQ(store->getString(frontend::PackKeys::of(0).BDID), "");
        // The server accepted map 1 in three of the five cases, yet its copy stays blank, so the
        // map still counts as changed at the next publish.
        EXPECT_EQ(store->getString(frontend::PackMapKeys::of(0, 1).SaveLast), "");
    }
}

TEST_F(Publishing, TheChainKeepsTheSlotItStartedWithWhenTheSelectionChanges) {
    storePack(1, {{1, "A", "a", "", true, false}});
    scripted.script({{200, "2024|5"}, {200, "ok"}, {200, "31"}});
    ASSERT_TRUE(packCell(1));
    packCell(1)->OpenMapPack();
    // Called directly and not through publish(), which would settle the requests before the
    // selection could be dropped.
    manager->SavePackServer();
    manager->CenselPackTarget();
    ASSERT_TRUE(settleLoading());
    const auto posts = scripted.posts();
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[0].fields.at("SlotPack"), "1");
    EXPECT_EQ(posts[1].fields.at("Pack"), "1");
    EXPECT_EQ(posts[2].fields.at("SlotPack"), "1");
    EXPECT_EQ(store->getString(frontend::PackKeys::of(1).BDID), "31");
}

TEST_F(Publishing, ASlotIsBoughtOnlyWithEnoughMoneyAndTheNewRecordIsAnnounced) {
    frontend::AuthenticationManager::PlayerData bought;
    bought.id = 7;
    bought.PlayerName = "Tester";
    bought.Money = 0;
    bought.MapsSlotCount = 3;
    struct Case {
        int money;
        std::string reply;
        bool posted;
        bool noMoneyPage;
        int slotsAfter;
    };
    // 199 is one short of the price, so no request is made. With 200 the request goes out, and a
    // "NOMoney" reply leads to the same page with the slot count unchanged.
    const Case cases[] = {
        {199, "", false, true, 2},
        {200, "NOMoney", true, true, 2},
        {200, engine::json::write(bought), true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        storePlayer(2, c.money);
        menu().ErrorNoMoney->setActive(false);
        scripted.script({{200, c.reply}});
        int announced = 0;
        auto handle = level::SettingsEvents::_UpdatePlayerDate.subscribe([&] { ++announced; });
        manager->BuySlot();
        settleLoading();
        // The callback refers to the local announced, so it is removed before this pass of the
        // loop ends.
        level::SettingsEvents::_UpdatePlayerDate.unsubscribe(handle);
        EXPECT_EQ(scripted.paths(), c.posted ? std::vector<std::string>{"/AddSlotMap"} : std::vector<std::string>{});
        EXPECT_EQ(shown(menu().ErrorNoMoney), c.noMoneyPage);
        EXPECT_EQ(frontend::PlayerRecord::load()->MapsSlotCount, c.slotsAfter);
        EXPECT_EQ(announced, c.slotsAfter == 3 ? 1 : 0);
    }
}

}  // namespace
}  // namespace menutest
