// The local map packs: pack cells, creating, naming, deleting and opening packs, the maps of a pack with their
// ids, names and order, the editor and preview hand-offs and the share code.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/json/Record.h"
#include "engine/platform/Clipboard.h"
#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "frontend/backend/VLUtilitu.h"
#include "play/settings/Settings.h"

namespace menutest {
namespace {

// Store keys begin with the slot number: "2MapPackTargetName" is the name of the pack in slot 2,
// "2MapsData" its list of maps, and "2Map-5Save" the record of its map with id 5. The tests write
// and read these keys directly.
class MapPacks : public MenuFixture {
protected:
    frontend::MenuBuilding* manager = nullptr;

    // The player is stored before the page is built because the number of slots comes from the
    // player: 4 gives slots 0 to 3. The refill then creates the cells that packCell looks up.
    void SetUp() override {
        storePlayer(4);
        manager = &buildPacks();
        h.step();
        manager->PackList->refillCells();
    }

    std::string get(const std::string& key) { return store->getString(key); }

    // Selects the slot's cell and creates a pack named so in it.
    void createPack(int slot, const std::string& name) {
        // A failed ASSERT leaves only this helper; the calling test goes on after it.
        ASSERT_TRUE(packCell(slot));
        // Opening an empty slot clears the name field, so the name has to be typed after this
        // call.
        packCell(slot)->OpenMapPack();
        manager->PackName->setText(name);
        manager->CreatePack();
    }
    // Stores a pack with these map ids in a slot and opens it.
    void openPackWithMaps(int slot, const std::vector<int>& ids) {
        // Id 7 becomes the entry with the name "M7". Only the list is stored; names, records and
        // dialogues of the single maps are left for the tests to add.
        frontend::MenuEditMap::SaveDataSlot list;
        for (int id : ids) list.slotSave.push_back({id, 'M' + std::to_string(id)});
        store->setString(std::to_string(slot) + "MapPackTargetName", "Stored");
        store->setString(std::to_string(slot) + "MapsData", engine::json::write(list));
        // The cell has to pick up the stored name before it is opened, otherwise it would still
        // stand for an empty slot.
        manager->PackList->refreshCells();
        packCell(slot)->OpenMapPack();
        manager->EditSlot();
        frontend::Menu::_Menu->MapSelection->setActive(true);  // the grid lays out only a shown page
    }
    frontend::MenuEditMap& maps() { return *manager->_MenuEditMap; }
};

// Slot 2 is named directly in the store and the others stay empty, so one list shows both looks of
// a cell.
TEST_F(MapPacks, ThePackListHasOneCellPerOwnedSlotShowingNameOrCreate) {
    store->setString("2MapPackTargetName", "Caves");
    manager->PackList->refreshCells();
    EXPECT_EQ(manager->PackList->totalCount(), 4);
    ASSERT_TRUE(packCell(3));
    EXPECT_EQ(packCell(0)->text->text, "Create");
    EXPECT_EQ(packCell(0)->icon->sprite, packCell(0)->spriteDeaktiv);
    EXPECT_EQ(packCell(2)->text->text, "Caves");
    EXPECT_EQ(packCell(2)->icon->sprite, packCell(2)->spriteAktiv);

    storePlayer(6);
    // Announces the changed player, and the list grows to six cells without being rebuilt by the
    // test.
    play::Settings::UpdateDate();
    EXPECT_EQ(manager->PackList->totalCount(), 6);
    EXPECT_TRUE(packCell(5));
}

TEST_F(MapPacks, ANewPackHoldsOneBlankMapNamedMap1) {
    createPack(1, "Puzzles");
    EXPECT_EQ(get("1MapPackTargetName"), "Puzzles");
    // The text is compared exactly, spaces included. Adding a map later rewrites the list in a
    // compact form without them.
    EXPECT_EQ(get("1MapsData"), "{ \"slotSave\": [{ \"mapID\": 1, \"mapName\": \"Map-1\" }] }");
    EXPECT_EQ(get("1Map-1Name"), "Map-1");
    // A blank map is a copy of the default map resource, not an empty string.
    EXPECT_EQ(get("1Map-1Save"), engine::resources::Resources::loadText("DefoltMap").value());
    EXPECT_FALSE(store->hasKey("1Map-1ExitEndStart"));
    // The chosen slot is kept in the store as well; the editor hand-off relies on the same key.
    EXPECT_EQ(store->getInt("MapPackTarget"), 1);
    EXPECT_EQ(frontend::Menu::_Menu->_OpenUI.get(), frontend::Menu::_Menu->MapSelection.get());
    EXPECT_EQ(packCell(1)->text->text, "Puzzles");
    EXPECT_EQ(manager->mapName->text, "Puzzles");
    auto cells = mapCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->ID, 1);
    EXPECT_EQ(cells[0]->textName->text, "Map-1");
    // The add button stays the container's last child.
    EXPECT_EQ(maps().contener->getChild(maps().contener->childCount() - 1)->gameObject().name(), "AddButton");
}

TEST_F(MapPacks, SelectingAnEmptySlotOpensTheCreatePageAndAnEmptyNameCreatesNothing) {
    // Left in the field on purpose, to show that selecting the empty slot clears it.
    manager->PackName->setText("left over");
    packCell(0)->OpenMapPack();
    EXPECT_EQ(frontend::Menu::_Menu->_OpenUI.get(), frontend::Menu::_Menu->MapPackSlotCreate.get());
    EXPECT_EQ(manager->PackName->text(), "");
    EXPECT_EQ(packCell(0)->fon->color, packCell(0)->Aktiv);
    // The name is still empty, so neither a pack name nor a map list may be written.
    manager->CreatePack();
    EXPECT_FALSE(store->hasKey("0MapPackTargetName"));
    EXPECT_FALSE(store->hasKey("0MapsData"));
}

// Creating and renaming must filter names alike, so each case goes through both.
TEST_F(MapPacks, NamesLoseEveryTagButColour) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"<b>Bold</b>", "Bold"},
        {"<color=red>Red</color>", "<color=red>Red</color>"},
        {"<i>a</i> <size=40>b</size> <color=#00FF00>c</color>", "a b <color=#00FF00>c</color>"},
        {"Пещеры <b>2</b>", "Пещеры 2"},
        {"1 < 2 > 0", "1 < 2 > 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every round creates its pack in slot 0 again and overwrites the one before.
        createPack(0, c.typed);
        EXPECT_EQ(get("0MapPackTargetName"), c.stored);
        manager->PackRename->setText(c.typed);
        manager->EditName();
        EXPECT_EQ(get("0MapPackTargetName"), c.stored);
    }
}

TEST_F(MapPacks, RenamingStoresTheNameAndRedrawsTheCells) {
    createPack(2, "Old");
    manager->PackRename->setText("New");
    manager->EditName();
    EXPECT_EQ(get("2MapPackTargetName"), "New");
    EXPECT_EQ(packCell(2)->text->text, "New");
    // An empty name is refused and the pack keeps its last one.
    manager->PackRename->setText("");
    manager->EditName();
    EXPECT_EQ(get("2MapPackTargetName"), "New");
}

TEST_F(MapPacks, AddedMapsTakeTheNextIdsAfterTheHighestSeen) {
    // The highest id, 7, stands in the middle, so taking the last entry or the number of maps
    // would give a wrong next id.
    openPackWithMaps(2, {3, 7, 5});
    createPack(0, "Fresh");
    maps().AddLevel();
    maps().AddLevel();
    // The highest id seen counts across packs: the fresh pack starts with map 1, but its next maps
    // get 8 and 9 because slot 2 showed a 7.
    EXPECT_EQ(storedList(0), "1:Map-1,8:Map - 8,9:Map - 9");
    EXPECT_EQ(get("0MapsData"),
              "{\"slotSave\":[{\"mapID\":1,\"mapName\":\"Map-1\"},{\"mapID\":8,\"mapName\":\"Map - 8\"},"
              "{\"mapID\":9,\"mapName\":\"Map - 9\"}]}");
    EXPECT_EQ(get("0Map-9Save"), engine::resources::Resources::loadText("DefoltMap").value());
    h.step();
    auto cells = mapCells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[2]->textName->text, "Map - 9");
}

TEST_F(MapPacks, ANewMapInheritsNothingOfARemovedMapWithItsId) {
    openPackWithMaps(1, {1, 2});
    // These keys are what a removed map 3 could have left behind. The pack holds 1 and 2, so the
    // next id is 3 and meets them.
    store->setString("1Map-3SaveDialogs", "{\"old\":1}");
    store->setString("1Map-3SaveLast", "published record");
    store->setString("1Map-3SaveDialogsLast", "published lines");
    maps().AddLevel();
    EXPECT_EQ(storedList(1), "1:M1,2:M2,3:Map - 3");
    // Adding the map must blank all three, or the new map would show old dialogues and an old
    // published state.
    EXPECT_EQ(get("1Map-3SaveDialogs"), "");
    EXPECT_EQ(get("1Map-3SaveLast"), "");
    EXPECT_EQ(get("1Map-3SaveDialogsLast"), "");
}

TEST_F(MapPacks, RemovingTheMiddleMapKeepsTheOthersInOrderAndItsDialogues) {
    openPackWithMaps(1, {4, 5, 6});
    // The helper stored only the list, so the entries of map 5 are written here to see which of
    // them the removal clears.
    store->setString("1Map-5Name", "M5");
    store->setString("1Map-5Save", "record");
    store->setString("1Map-5SaveDialogs", "lines");
    store->setInt("1Map-5ExitEndStart", 1);
    h.step();
    auto cells = mapCells();
    ASSERT_EQ(cells.size(), 3u);
    // Selecting the cell stores its map id, 5, and shows the remove button; the removal acts on
    // that selection.
    cells[1]->MapSlotTarget();
    EXPECT_EQ(store->getInt("TargetMapID"), 5);
    EXPECT_TRUE(maps().RemoveMapButton->activeSelf());
    maps().RemoveMap();
    EXPECT_EQ(storedList(1), "4:M4,6:M6");
    EXPECT_EQ(get("1Map-5Name"), "");
    EXPECT_EQ(get("1Map-5Save"), "");
    EXPECT_EQ(store->getInt("1Map-5ExitEndStart"), 0);
    // The dialogues stay in the store. Adding a map that gets the same id later blanks them.
    EXPECT_EQ(get("1Map-5SaveDialogs"), "lines");
    // The removed map was the selection, so the buttons that act on a selected map are hidden
    // again.
    EXPECT_FALSE(maps().RemoveMapButton->activeSelf());
    EXPECT_FALSE(maps().EditMapButton->activeSelf());
    h.step();
    EXPECT_EQ(mapCells().size(), 2u);
}

TEST_F(MapPacks, RemovingWithoutASelectionDoesNothing) {
    openPackWithMaps(1, {4, 5});
    // The pack has just been opened and no cell was chosen, so both maps must remain.
    maps().RemoveMap();
    EXPECT_EQ(storedList(1), "4:M4,5:M5");
}

TEST_F(MapPacks, ACellDroppedAboveEveryOtherLandsAtIndexOneAndTheListFollows) {
    openPackWithMaps(3, {1, 2, 3, 4});
    h.step();
    auto cells = mapCells();
    ASSERT_EQ(cells.size(), 4u);
    frontend::MapSlot& dragged = *cells[3];
    // Copied before the drag starts, since the cells may move once one of them is lifted.
    engine::Vector2 first = cells[0]->getComponent<engine::RectTransform>()->position();

    engine::PointerEventData pointer;
    dragged.onBeginDrag(pointer);
    EXPECT_FALSE(dragged.button->interactable());
    pointer.position = first + engine::Vector2(-5, 80);  // above and left of the first cell
    dragged.onDrag(pointer);
    ASSERT_TRUE(dragged.clon_previev);
    // The placeholder marks where the cell would land. Even above the first cell it gets index 1,
    // so the first map keeps its place.
    EXPECT_EQ(dragged.clon_previev->transform().siblingIndex(), 1u);
    dragged.onEndDrag(pointer);
    // The drag had switched the button off; the drop has to restore it together with the image's
    // raycasts, or the cell could no longer be pressed.
    EXPECT_TRUE(dragged.button->interactable());
    EXPECT_TRUE(dragged.image->raycastTarget);
    EXPECT_EQ(dragged.transform().parent(), maps().contener.get());
    EXPECT_EQ(dragged.transform().siblingIndex(), 1u);
    // The stored order follows the cells: map 4 now stands directly after map 1.
    EXPECT_EQ(storedList(3), "1:M1,4:M4,2:M2,3:M3");
    h.step();
    EXPECT_EQ(mapCells().size(), 4u);  // the placeholder is gone
}

TEST_F(MapPacks, ACellDroppedOnAnotherTakesItsPlace) {
    openPackWithMaps(3, {1, 2, 3, 4});
    h.step();
    auto cells = mapCells();
    frontend::MapSlot& dragged = *cells[0];
    engine::PointerEventData pointer;
    dragged.onBeginDrag(pointer);
    h.step();  // the grid closes up behind the lifted cell
    // Read after the extra frame, so this is where map 4 lies once the gap has closed.
    pointer.position = cells[3]->getComponent<engine::RectTransform>()->position();
    dragged.onDrag(pointer);
    dragged.onEndDrag(pointer);
    // With map 1 lifted the row is 2, 3, 4. Dropping on map 4 inserts it before that one, which
    // gives 2, 3, 1, 4.
    EXPECT_EQ(storedList(3), "2:M2,3:M3,1:M1,4:M4");
}

// Deleting empties the pack's name and the entries of its maps, but the list, the server id and
// the last published record stay.
TEST_F(MapPacks, DeletingAPackClearsItsMapsButKeepsItsListAndServerLink) {
    createPack(2, "Gone");
    maps().AddLevel();
    store->setString("2Map-2SaveDialogs", "lines");
    store->setInt("2Map-2ExitEndStart", 1);
    store->setString("2BD-ID", "41");
    store->setString("2Map-2SaveLast", "last");
    // Opening the pack makes it the target, and RemoveSlot works on the target.
    packCell(2)->OpenMapPack();
    manager->RemoveSlot();
    for (const char* key : {"2Map-1Name", "2Map-1Save", "2Map-2Save", "2Map-2SaveDialogs", "2MapPackTargetName"})
        EXPECT_EQ(get(key), "") << key;
    EXPECT_EQ(store->getInt("2Map-2ExitEndStart"), 0);
    EXPECT_EQ(storedList(2), "1:Map-1,2:Map - 2");
    EXPECT_EQ(get("2BD-ID"), "41");
    EXPECT_EQ(get("2Map-2SaveLast"), "last");
    // Nothing is selected afterwards, so a further action can't hit the deleted pack.
    EXPECT_FALSE(manager->Target);
    EXPECT_FALSE(manager->TargetMapPack->activeSelf());
    EXPECT_EQ(packCell(2)->text->text, "Create");
}

TEST_F(MapPacks, APublishedSlotShowsTheShareButtonAlsoAfterDeleteAndCreate) {
    createPack(0, "Unpublished");
    // Selecting the slot again makes the page choose between the publish and the share button for
    // it.
    packCell(0)->OpenMapPack();
    EXPECT_TRUE(manager->ButtonPublic->activeSelf());
    EXPECT_FALSE(manager->ButtonPublicShare->activeSelf());

    createPack(1, "Published");
    // A stored server id is what marks the slot as published. It survives the deletion, so the new
    // pack in the same slot offers sharing at once.
    store->setString("1BD-ID", "77");
    packCell(1)->OpenMapPack();
    manager->RemoveSlot();
    createPack(1, "Again");
    packCell(1)->OpenMapPack();
    EXPECT_TRUE(manager->TargetMapPack->activeSelf());
    EXPECT_TRUE(manager->ButtonPublicShare->activeSelf());
    EXPECT_FALSE(manager->ButtonPublic->activeSelf());
    EXPECT_EQ(manager->PackRename->text(), "Again");
}

TEST_F(MapPacks, TheShareCodeCarriesTheServerIdOnlyWhenItIsANumber) {
    createPack(1, "Shared");
    store->setString("1BD-ID", "12345");
    packCell(1)->OpenMapPack();
    engine::Clipboard::setText("before");
    manager->MapShare();
    std::string code = engine::Clipboard::text();
    // The code is "Pub", 16 characters that carry the id, and "end", 22 in all.
    ASSERT_EQ(code.size(), 3u + 16u + 3u);
    EXPECT_EQ(code.substr(0, 3), "Pub");
    EXPECT_EQ(code.substr(code.size() - 3), "end");
    EXPECT_EQ(frontend::VLUtilitu::DecodeURL(code.substr(3, 16)), 12345);
    EXPECT_EQ(frontend::Menu::_Menu->ShareUIText->alpha(), 0.0f);
    // The notice fades in and out again: clearly visible after 0.7 s and gone after 1.4 s.
    h.runFor(0.7f);
    EXPECT_GT(frontend::Menu::_Menu->ShareUIText->alpha(), 0.5f);
    h.runFor(0.7f);
    EXPECT_EQ(frontend::Menu::_Menu->ShareUIText->alpha(), 0.0f);

    // No number at all, nothing, digits with a letter behind them, and a number too large for a
    // 32-bit integer.
    for (const char* stored : {"ok", "", "12a", "99999999999"}) {
        SCOPED_TRACE(stored);
        store->setString("1BD-ID", stored);
        // Clipboard and log are reset in each round, so a result from the round before can't pass
        // for this one.
        engine::Clipboard::setText("before");
        h.clearLogs();
        manager->MapShare();
        EXPECT_EQ(engine::Clipboard::text(), "before");
        EXPECT_TRUE(h.logged(engine::LogKind::Warning, "no share code"));
    }
}

TEST_F(MapPacks, EditMapStoresTheModeAndSwitchesToTheEditor) {
    // EditMap starts the scene change through the Settings instance, so one has to exist.
    engine::GameObject& hubObject = h.createObject("Settings");
    hubObject.addComponent<play::Settings>();
    // An empty scene under the editor's name is enough, since the test looks only at the load that
    // was started.
    h.runtime().scenes().registerScene("Building", [](engine::Scene&) { return true; });
    openPackWithMaps(1, {1});
    h.step();
    mapCells()[0]->MapSlotTarget();
    maps().EditMap();
    EXPECT_EQ(get("GameMode"), "Building");
    ASSERT_TRUE(play::Settings::settings->asyncOperation);
    EXPECT_EQ(play::Settings::settings->asyncOperation->sceneName(), "Building");
    EXPECT_EQ(store->getInt("MapPackTarget"), 1);
    EXPECT_EQ(store->getInt("TargetMapID"), 1);
}

TEST_F(MapPacks, PreviewTakesTheSelectedMapsRecordUnlessItIsEmpty) {
    frontend::MapPreview& preview = buildPreview();
    openPackWithMaps(1, {1, 2});
    // Both lists in this record are empty, but the record text itself isn't, and that is enough
    // for a preview.
    store->setString("1Map-2Save", "{\"SaveDataWall\":[],\"SaveDataObject\":[]}");
    h.step();
    mapCells()[0]->MapSlotTarget();
    maps().PrevievMap();
    // Map 1 has no stored record, so nothing is generated for it.
    EXPECT_FALSE(preview.generation);
    mapCells()[1]->MapSlotTarget();
    maps().PrevievMap();
    h.step();
    EXPECT_TRUE(preview.generation);
}

TEST_F(MapPacks, AListCellFillGivesAMapItsDefaultName) {
    openPackWithMaps(1, {});
    store->setString("1Map-6Save", "record");
    // The template cell is filled directly, so its result depends only on the stored keys; the
    // pack's own list is empty.
    frontend::MapSlot& cell = *maps().slotAdd->getComponent<frontend::MapSlot>();
    cell.ScrollCellIndex(6);
    // A map without a name gets "Map-" and its id, and the name is also written to the store.
    EXPECT_EQ(get("1Map-6Name"), "Map-6");
    EXPECT_EQ(cell.textName->text, "Map-6");
    EXPECT_EQ(cell.ImageSprite->sprite, cell.AktivSprite);
    store->setString("1Map-7Name", "Named");
    cell.ScrollCellIndex(7);
    EXPECT_EQ(cell.textName->text, "Named");
    // The sprite depends on the map's record and not on its name: map 6 has a record, map 7 only a
    // name.
    EXPECT_EQ(cell.ImageSprite->sprite, cell.DeAktivSprite);
}

}  // namespace
}  // namespace menutest
