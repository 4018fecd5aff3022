/*
 * Exercises the workshop page: paging, lookup by id, failure pages, cell and title texts, and the
 * download of an opened pack into the store. Tests that publish use the fixture's back end; those
 * that need a set reply or the order of requests switch to the scripted server. A load is started
 * on WorkshopLoad, settleLoading waits it out, and results are read from workshopCells, the pages
 * and the store. A pack is cached under its owner's id and slot, as in 9|2, and the record under
 * that bare key is written when the download is complete.
 */
#include <string>
#include <vector>

#include "OnlineMenuFixture.h"
#include "engine/json/Record.h"
#include "engine/platform/Clipboard.h"
#include "frontend/backend/VLUtilitu.h"
#include "level/language/LanguageControler.h"
#include "level/workshop/PackData.h"

namespace menutest {
namespace {

using Workshop = OnlineMenuFixture;

// A missing object counts as hidden.
bool shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// A one-pack page as the back end sends it: the bare list.
std::string listReply(const level::PackData& pack) {
    level::PackDataList list;
    list.PackData = {pack};
    const std::string wrapped = engine::json::write(list);
    // Keeps the text from the first '[' to the last ']', both included: {"PackData":[{...}]}
    // becomes [{...}]. Brackets inside MapsJson lie between these two and do no harm.
    return wrapped.substr(wrapped.find('['), wrapped.rfind(']') - wrapped.find('[') + 1);
}

TEST_F(Workshop, PagesShowTenCellsAndOfferNextOnlyWhenAnEleventhPackCame) {
    for (int i = 1; i <= 11; ++i) publish("Owner" + std::to_string(i), "Pack " + std::to_string(i), {"m"});
    frontend::WorkshopLoad& workshop = buildWorkshop();
    struct Case {
        int offset;
        std::size_t cells;
        bool next;
        bool back;
    };
    // From offset 0 the back end sends 11 packs, from 1 ten, from 10 one.
    for (const Case& c : {Case{0, 10, true, false}, Case{1, 10, false, true}, Case{10, 1, false, true}}) {
        SCOPED_TRACE(c.offset);
        workshop.List = c.offset;
        workshop.LoadWorkshopMap();
        ASSERT_TRUE(settleLoading());
        // An eleventh pack is not drawn; it just tells that a further page exists. Offset 1 gets
        // exactly ten packs, so its page is full and Next is still hidden.
        EXPECT_EQ(workshopCells().size(), c.cells);
        EXPECT_EQ(shown(workshop.NextBytton), c.next);
        EXPECT_EQ(shown(workshop.BackBytton), c.back);
        EXPECT_FALSE(shown(workshop.MapNotFound));
    }
}

TEST_F(Workshop, NextAndBackMoveByAPageAndBackStopsAtTheFirst) {
    publish("Ann", "Rooms", {"m"});
    frontend::WorkshopLoad& workshop = buildWorkshop();
    workshop.Next();
    EXPECT_EQ(workshop.List, 10);
    ASSERT_TRUE(settleLoading());
    // A full page back from 5 would be -5. The offset is held at 0, and the one cell found below
    // shows that the first page was loaded.
    workshop.List = 5;
    workshop.Back();
    EXPECT_EQ(workshop.List, 0);
    ASSERT_TRUE(settleLoading());
    EXPECT_EQ(workshopCells().size(), 1u);
}

TEST_F(Workshop, ALookupShowsTheOnePackWithNextAndAnUnknownIdShowsNotFound) {
    publish("Ann", "First", {"m"});
    const int second = publish("Bob", "Second", {"m"});
    frontend::WorkshopLoad& workshop = buildWorkshop();

    workshop.workshopLoadShat(std::to_string(second));
    ASSERT_TRUE(settleLoading());
    std::vector<frontend::MapWorkshopSlot*> cells = workshopCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->Data.id, second);
    EXPECT_EQ(cells[0]->Name->text, "Second");
    // Unlike on a listed page, Next is offered here although a single pack came.
    EXPECT_TRUE(shown(workshop.NextBytton));
    EXPECT_FALSE(shown(workshop.MapNotFound));

    workshop.workshopLoadShat("999");
    ASSERT_TRUE(settleLoading());
    EXPECT_TRUE(workshopCells().empty());
    EXPECT_TRUE(shown(workshop.MapNotFound));
    // An unknown id is an answer without packs and has its own page; ErrorPublishedMap is for a
    // request that failed.
    EXPECT_FALSE(shown(frontend::Menu::_Menu->ErrorPublishedMap));
}

TEST_F(Workshop, ATransportFailureShowsTheErrorPageAndHidesLoading) {
    frontend::WorkshopLoad& workshop = buildWorkshop();
    useScripted(true);
    scripted.script({{500, ""}});
    workshop.LoadWorkshopMap();
    ASSERT_TRUE(settleLoading());
    EXPECT_TRUE(shown(frontend::Menu::_Menu->ErrorPublishedMap));
    EXPECT_FALSE(shown(workshop.MapNotFound));
    EXPECT_TRUE(workshopCells().empty());
}

TEST_F(Workshop, TwoPageLoadsInFlightShowOnlyTheLaterOnesCells) {
    for (int i = 1; i <= 3; ++i) publish("Owner" + std::to_string(i), "Pack " + std::to_string(i), {"m"});
    frontend::WorkshopLoad& workshop = buildWorkshop();
    workshop.LoadWorkshopMap();
    workshop.LoadWorkshopMap();
    ASSERT_TRUE(settleLoading());
    // The wait on Saving and the five further frames give cells of the earlier load time to
    // appear. If both loads were drawn, there would be 6 cells.
    ASSERT_TRUE(stepUntil([&] { return workshop.Saving.PackData.size() == 3; }));
    h.steps(5);
    EXPECT_EQ(workshopCells().size(), 3u);
}

TEST_F(Workshop, CellsAndTheTitleShowThePackNameWithoutTagsOtherThanColour) {
    frontend::WorkshopLoad& workshop = buildWorkshop();
    level::PackData pack;
    pack.id = 4;
    pack.PlayerID = "9";
    pack.NamePack = "<b>Bold</b> <color=red>red</color>";
    pack.MapsJson = R"({"slotSave":[{"mapID":1,"mapName":"Map-1"}]})";
    pack.MapScore = 4;
    pack.PlayCount = 12;
    useScripted(true);
    scripted.script({{200, listReply(pack)}});
    workshop.LoadWorkshopMap();
    ASSERT_TRUE(settleLoading());
    std::vector<frontend::MapWorkshopSlot*> cells = workshopCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->Name->text, "Bold <color=red>red</color>");
    // A score of 4 out of 5 fills 0.8 of the star bar.
    EXPECT_FLOAT_EQ(cells[0]->Star->fillAmount(), 0.8f);
    EXPECT_EQ(cells[0]->PlayCount->text, "12");

    scripted.script({{200, "error"}});
    // The title is read below without stepping any frames, so OpenSlot has to set it at once and
    // not when a reply arrives. The "error" reply ends the download it starts.
    workshop.OpenSlot(cells[0]);
    EXPECT_EQ(workshop.Name->text, "Name\r\n---------------\r\nBold <color=red>red</color>");
}

TEST_F(Workshop, ThePackTitleIsHeadedByTheWordForAPacksNameNotAPersons) {
    frontend::WorkshopLoad& workshop = buildWorkshop();
    auto& languages = h.createObject("Language").addComponent<level::LanguageControler>();
    level::PackData pack;
    pack.id = 4;
    pack.NamePack = "Towers";
    pack.MapsJson = R"({"slotSave":[{"mapID":1,"mapName":"Map-1"}]})";
    useScripted(true);
    scripted.script({{200, listReply(pack)}});
    workshop.LoadWorkshopMap();
    ASSERT_TRUE(settleLoading());
    ASSERT_EQ(workshopCells().size(), 1u);
    struct Case {
        const char* language;
        const char* heading;
        const char* personsName;  // the shared entry the dialogue editor names a speaker by
    };
    // Languages are selected by country name. In the first row both words are "Name", so it is the
    // other three that tell a pack's name from a person's.
    const Case cases[] = {
        {"США", "Name", "Name"},
        {"Россия", "Название", "Имя"},
        {"Украина", "Назва", "Ім'я"},
        {"Польша", "Nazwa", "Imię"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        languages.LanguagTarget(c.language);
        scripted.script({{200, "error"}});
        workshop.OpenSlot(workshopCells()[0]);
        EXPECT_EQ(workshop.Name->text, std::string(c.heading) + "\r\n---------------\r\nTowers");
        EXPECT_EQ(level::LanguageControler::translate("Name"), c.personsName);
    }
}

TEST_F(Workshop, OpeningDownloadsIntoThePackCacheOnceForEachVersion) {
    const int id = publish("Ann", "Rooms", {"first room", "second room"});
    frontend::WorkshopLoad& workshop = buildWorkshop();
    // Lists the page, opens its single cell and returns the pack as it was listed before the
    // opening. Its PlayCount therefore shows the plays counted by earlier opens, not by this one.
    auto openListedPack = [&] {
        workshop.LoadWorkshopMap();
        EXPECT_TRUE(settleLoading());
        std::vector<frontend::MapWorkshopSlot*> cells = workshopCells();
        EXPECT_EQ(cells.size(), 1u);
        // The ASSERT_ macros return without a value and cannot be used in a lambda that returns a
        // record, so an empty list is handled by hand.
        if (cells.empty()) return level::PackData{};
        level::PackData listed = cells[0]->Data;
        workshop.OpenSlot(cells[0]);
        EXPECT_TRUE(settleLoading());
        return listed;
    };

    level::PackData listed = openListedPack();
    EXPECT_EQ(listed.PlayCount, 0);
    const std::string key = "1|0";
    EXPECT_EQ(store->getString("MapKeyTarget"), key);
    EXPECT_EQ(store->getString(key + "|1Save"), "first room");
    EXPECT_EQ(store->getString(key + "|2Save"), "second room");
    EXPECT_EQ(store->getString(key + "|2SaveDialogs"), "dialogs 2 of Rooms");
    EXPECT_EQ(store->getString(key), engine::json::write(listed));
    EXPECT_TRUE(frontend::Menu::_Menu->_OpenUI == frontend::Menu::_Menu->WorkshopPlayMap);

    // The same version again comes from the cache: the back end counts no second play.
    store->setString(key + "|1Save", "kept");
    // The 1 comes from the first open. This listing differs from the cached record in PlayCount, 1
    // against 0, and still counts as the same version. A new download would have put "first room"
    // over "kept".
    EXPECT_EQ(openListedPack().PlayCount, 1);
    EXPECT_EQ(store->getString(key + "|1Save"), "kept");

    // A new publish is a new version: it is downloaded again.
    publish("Ann", "Rooms", {"first room v2", "second room"});
    // Still 1, because the open from the cache added no play.
    EXPECT_EQ(openListedPack().PlayCount, 1);
    EXPECT_EQ(store->getString(key + "|1Save"), "first room v2");

    workshop.MapShare();
    EXPECT_EQ(frontend::VLUtilitu::DecodeURL(engine::Clipboard::text()), id);
    EXPECT_TRUE(engine::Clipboard::text().starts_with("Pub"));
}

TEST_F(Workshop, AFailedDialogueDownloadKeepsTheMapsSoFarWritesNoPackRecordAndTheNextOpenDownloadsAll) {
    frontend::WorkshopLoad& workshop = buildWorkshop();
    level::PackData pack;
    pack.id = 4;
    pack.PlayerID = "9";
    pack.SlotPack = 2;
    pack.Year = 2026;
    pack.Month = "07";
    // Three maps, so that a failure at the second has a finished map before it and an unrequested
    // one after it.
    pack.MapsJson = R"({"slotSave":[{"mapID":1,"mapName":"a"},{"mapID":2,"mapName":"b"},{"mapID":3,"mapName":"c"}]})";
    useScripted(true);
    scripted.script({{200, listReply(pack)}});
    workshop.LoadWorkshopMap();
    ASSERT_TRUE(settleLoading());
    ASSERT_EQ(workshopCells().size(), 1u);

    // Replies are used up in the order map, dialogues, map, dialogues, so "error" answers the
    // dialogues of map 2.
    scripted.script({{200, "map one"}, {200, "lines one"}, {200, "map two"}, {200, "error"}});
    workshop.OpenSlot(workshopCells()[0]);
    ASSERT_TRUE(settleLoading());
    EXPECT_TRUE(shown(frontend::Menu::_Menu->ErrorPublishedMap));
    EXPECT_EQ(scripted.paths(),
              (std::vector<std::string>{"/DownloadMap", "/DownloadDialog", "/DownloadMap", "/DownloadDialog"}));
    EXPECT_EQ(store->getString("9|2|1Save"), "map one");
    EXPECT_EQ(store->getString("9|2|1SaveDialogs"), "lines one");
    EXPECT_EQ(store->getString("9|2|2SaveDialogs"), "");
    // With no record under the bare key, the maps stored so far are not taken for a complete pack
    // at the next open.
    EXPECT_EQ(store->getString("9|2"), "");
    // The fourth request, the one that failed. Month is text and keeps its leading zero, and MapID
    // is the map's number within the pack.
    const auto form = scripted.posts()[3].fields;
    EXPECT_EQ(form.at("Year"), "2026");
    EXPECT_EQ(form.at("Month"), "07");
    EXPECT_EQ(form.at("PlayerID"), "9");
    EXPECT_EQ(form.at("SlotPack"), "2");
    EXPECT_EQ(form.at("MapID"), "2");

    scripted.script({{200, "record"}});
    workshop.OpenSlot(workshopCells()[0]);
    ASSERT_TRUE(settleLoading());
    // Three maps with two requests each and then the play count: 3 * 2 + 1 = 7. Map 1 is fetched
    // again although it was already stored.
    EXPECT_EQ(scripted.paths().size(), 7u);
    EXPECT_EQ(scripted.paths().back(), "/AddPlayCount");
    // In this request MapID is the pack's id, 4, and not a map number as in the downloads.
    EXPECT_EQ(scripted.posts().back().fields.at("MapID"), "4");
    EXPECT_EQ(store->getString("9|2|3Save"), "record");
    EXPECT_EQ(store->getString("9|2"), engine::json::write(workshopCells()[0]->Data));
}

}  // namespace
}  // namespace menutest
