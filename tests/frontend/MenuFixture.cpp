/*
 * Builds in code the object trees that menu tests run against, and offers helpers that drive them
 * and read them back. The constructor prepares preferences, component types and screen size, which
 * the build methods then rely on. The shell comes first, since the pack screens hang parts of
 * themselves on its pages; the preview stands alone. Each controller is added to an inactive
 * holder, wired, and only then activated, so that it wakes with its references set. The reading
 * helpers find the live controllers through their static instances or by object path, and return
 * null or empty when those are not there.
 */
#include "MenuFixture.h"

#include <memory>

#include "MenuContentTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/json/Record.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/menu/ButtonMessage.h"
#include "level/options/OptionKeys.h"

namespace menutest {
namespace {

// The order must match the fields array in buildShell, which pairs page objects with Menu members
// by index. A name added or moved here needs the same change there, or a member ends up pointing
// at the wrong page.
const char* const kPages[] = {"loading",  "ErrorUI",     "ErrorNoMoney", "MapPackSlotCreate", "MapSelection",
                              "Workshop", "NoChangeMap", "Published",    "ErrorPublishedMap", "WorkshopPlayMap"};

engine::GameObject& child(engine::GameObject& parent, const std::string& name) {
    return parent.scene().createObject(name, &parent.transform());
}

// Reuses a RectTransform that is already there and only changes its size, so calling it twice on
// an object does not add a second one.
engine::RectTransform& rect(engine::GameObject& object, engine::Vector2 size) {
    auto* existing = object.getComponent<engine::RectTransform>();
    auto& r = existing ? *existing : object.addComponent<engine::RectTransform>();
    r.sizeDelta = size;
    return r;
}

engine::GameObject& uiChild(engine::GameObject& parent, const std::string& name, engine::Vector2 size = {100, 40}) {
    engine::GameObject& object = child(parent, name);
    rect(object, size);
    return object;
}

engine::Text& label(engine::GameObject& parent, const std::string& name) {
    return uiChild(parent, name).addComponent<engine::Text>();
}

// Finds the canvas or creates it, so buildShell and buildPacks share one whichever asks first, and
// paths such as "Canvas/Shell" stay unambiguous.
engine::GameObject& canvasOf(engine::testing::Harness& h) {
    if (engine::GameObject* found = h.find("Canvas")) return *found;
    engine::GameObject& canvas = h.createObject("Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>();
    return canvas;
}

// The holder is inactive, so the cell templates below it are inactive in the hierarchy too while
// their fields are being filled in, though each template's own active flag stays on.
engine::GameObject& templates(engine::testing::Harness& h) {
    if (engine::GameObject* found = h.scene().find("Templates")) return *found;
    engine::GameObject& holder = h.createObject("Templates");
    holder.setActive(false);
    return holder;
}

}  // namespace

MenuFixture::MenuFixture() {
    // The memory store has to be installed before its address is taken in the next statement, as
    // store must point at the one that the code under test reads and writes.
    engine::prefs::Preferences::install(h.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>());
    store = &engine::prefs::Preferences::store();
    registerMenuContentTypes();
    // The screen has the same 1280 by 720 as the shell and its pages, while the stored resolution
    // options are deliberately separate values.
    engine::RenderSystem::current().headless()->setResolution(1280, 720, true);
    store->setInt(level::options::ResolutionWidth, 1920);
    store->setInt(level::options::ResolutionHeight, 1080);
    store->setInt(level::options::ResolutionTarget, 2);
}

// Writes the player as JSON through PlayerRecord, the same form the frontend loads. Only slot
// count and money vary; id and name are fixed, so tests can compare against them.
void MenuFixture::storePlayer(int slots, int money) {
    frontend::AuthenticationManager::PlayerData player;
    player.id = 7;
    player.PlayerName = "Tester";
    player.Money = money;
    player.MapsSlotCount = slots;
    frontend::PlayerRecord::store(engine::json::write(player));
}

frontend::Menu& MenuFixture::buildShell() {
    engine::GameObject& canvas = canvasOf(h);
    engine::GameObject& shellObject = uiChild(canvas, "Shell", {1280, 720});
    engine::GameObject& area = uiChild(shellObject, "PageArea", {1280, 720});
    engine::SoftMask& mask = area.addComponent<engine::SoftMask>();
    // Workshop is the one page left active, in agreement with _LastOpenUI further down. Changing
    // the starting page means changing both.
    for (const char* name : kPages) uiChild(area, name, {1280, 720}).setActive(std::string(name) == "Workshop");
    engine::Text& money = label(shellObject, "Money");
    engine::CanvasGroup& hint = uiChild(shellObject, "ShareHint").addComponent<engine::CanvasGroup>();
    engine::RawImage& background = uiChild(shellObject, "Background", {1280, 720}).addComponent<engine::RawImage>();
    engine::Camera& levelCamera = h.createObject("LevelCamera").addComponent<engine::Camera>();
    engine::AudioSource& sound = shellObject.addComponent<engine::AudioSource>();

    // The scene values are set before the shell wakes, as a scene file sets them.
    engine::GameObject& holder = h.createObject("MenuShell");
    holder.setActive(false);
    auto& menu = holder.addComponent<frontend::Menu>();
    menu.PageMask = &mask;
    menu.UIMoney = &money;
    menu.ShareUIText = &hint;
    menu.fonImage = &background;
    menu.CameraLevel = &levelCamera;
    menu.audioSource = &sound;
    menu.DefoltFogColor = engine::Color(0.2f, 0.3f, 0.4f, 1);
    menu.DefoltLighetColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
    menu.DefoltScyBoxColor = engine::Color(0.1f, 0.1f, 0.6f, 1);
    // Pointers to the members, in the order of kPages, so that one loop can fill them all.
    engine::Ref<engine::GameObject>* fields[] = {
        &menu.loading,  &menu.ErrorUI,     &menu.ErrorNoMoney, &menu.MapPackSlotCreate, &menu.MapSelection,
        &menu.Workshop, &menu.NoChangeMap, &menu.Published,    &menu.ErrorPublishedMap, &menu.WorkshopPlayMap};
    // The lookup goes through the parent transform and must find inactive pages as well, since
    // nine of the ten are switched off by now.
    for (std::size_t i = 0; i < std::size(kPages); ++i) *fields[i] = &area.transform().find(kPages[i])->gameObject();
    menu._LastOpenUI = menu.Workshop;
    holder.setActive(true);
    return menu;
}

// Uses the running Menu if there is one and otherwise builds the shell, because the map list lives
// on the MapSelection page and the error text on the ErrorUI page.
frontend::MenuBuilding& MenuFixture::buildPacks() {
    frontend::Menu& menu = frontend::Menu::_Menu ? *frontend::Menu::_Menu : buildShell();
    engine::GameObject& canvas = canvasOf(h);

    engine::GameObject& cellTemplate = uiChild(templates(h), "PackCell", {300, 40});
    auto& packSlot = cellTemplate.addComponent<frontend::MapPackSlot>();
    packSlot.text = &label(cellTemplate, "Name");
    packSlot.icon = &uiChild(cellTemplate, "Icon").addComponent<engine::Image>();
    packSlot.fon = &cellTemplate.addComponent<engine::Image>();
    packSlot.spriteAktiv.name = "Sprites/PackFull";
    packSlot.spriteDeaktiv.name = "Sprites/PackEmpty";
    packSlot.Aktiv = engine::Color::green();
    packSlot.DeAktiv = engine::Color::white();

    engine::GameObject& packList = uiChild(canvas, "PackList", {300, 400});
    engine::GameObject& packListEdit = uiChild(canvas, "PackListEdit", {300, 400});
    engine::GameObject& panel = uiChild(canvas, "TargetMapPack", {400, 300});
    panel.setActive(false);
    engine::GameObject& publish = uiChild(panel, "Publish");
    engine::GameObject& share = uiChild(panel, "Share");
    engine::InputField& createField = uiChild(canvas, "PackName").addComponent<engine::InputField>();
    engine::InputField& renameField = uiChild(panel, "PackRename").addComponent<engine::InputField>();
    engine::Text& title = label(panel, "Title");

    engine::GameObject& mapsPage = *menu.MapSelection;
    engine::GameObject& container = uiChild(mapsPage, "Maps", {800, 400});
    auto& grid = container.addComponent<engine::GridLayoutGroup>();
    grid.cellSize = {120, 60};
    grid.columns = 5;
    // A child of the grid without a MapSlot. It sits among the map cells, and mapCells leaves it
    // out for that reason.
    uiChild(container, "AddButton", {120, 60});
    engine::GameObject& mapTemplate = uiChild(templates(h), "MapCell", {120, 60});
    mapTemplate.setTag(frontend::MapSlot::kCellTag);
    auto& mapSlot = mapTemplate.addComponent<frontend::MapSlot>();
    mapSlot.textName = &label(mapTemplate, "Name");
    mapSlot.fon = &mapTemplate.addComponent<engine::Image>();
    mapSlot.ImageSprite = &uiChild(mapTemplate, "Picture").addComponent<engine::Image>();
    mapSlot.AktivSprite.name = "Sprites/MapFull";
    mapSlot.DeAktivSprite.name = "Sprites/MapEmpty";
    mapSlot.Aktiv = engine::Color::green();
    mapSlot.DeAktiv = engine::Color::white();
    mapSlot.Parent = &container.transform();
    mapSlot.Canvas = &canvas.transform();
    mapSlot.button = &mapTemplate.addComponent<engine::Button>();
    mapSlot.image = mapSlot.fon;

    // The controller sits on an object of its own outside the page, so it wakes here although the
    // MapSelection page is inactive.
    engine::GameObject& mapsObject = h.createObject("MapList");
    mapsObject.setActive(false);
    auto& maps = mapsObject.addComponent<frontend::MenuEditMap>();
    maps.EditMapButton = &uiChild(mapsPage, "Edit");
    maps.RemoveMapButton = &uiChild(mapsPage, "Remove");
    maps.EditMapButton->setActive(false);
    maps.RemoveMapButton->setActive(false);
    maps.contener = &container.transform();
    maps.slotAdd = &mapTemplate;
    // The map list wakes before the pack manager that refers to it; keep this order when adding
    // set-up code.
    mapsObject.setActive(true);

    engine::GameObject& managerObject = h.createObject("PackManager");
    managerObject.setActive(false);
    auto& manager = managerObject.addComponent<frontend::MenuBuilding>();
    manager.ButtonPublic = &publish;
    manager.ButtonPublicShare = &share;
    manager._MenuEditMap = &maps;
    manager.item = &cellTemplate;
    manager.PackList = &packList.addComponent<engine::RecyclingList>();
    manager.PackListEdit = &packListEdit.addComponent<engine::RecyclingList>();
    manager.PackName = &createField;
    manager.PackRename = &renameField;
    manager.TargetMapPack = &panel;
    manager.mapName = &title;
    manager.ErrorText = &label(*menu.ErrorUI, "Text");
    managerObject.setActive(true);
    return manager;
}

// The model and the pivot have separate roots, so turning the pivot swings the camera around the
// model without moving the model. The camera is a child of the pivot, which makes its local
// position the offset from the point looked at. The 20 degree tilt in camDefoltRot is the angle
// the pivot returns to on cancel.
frontend::MapPreview& MenuFixture::buildPreview() {
    engine::GameObject& rig = h.createObject("PreviewRig");
    engine::GameObject& container = child(rig, "Model");
    engine::GameObject& pivot = h.createObject("Pivot");
    engine::GameObject& camera = child(pivot, "PreviewCamera");
    camera.addComponent<engine::Camera>();
    engine::GameObject& holder = h.createObject("Preview");
    holder.setActive(false);
    auto& preview = holder.addComponent<frontend::MapPreview>();
    preview.contener = &container.transform();
    preview.PointCamera = &pivot.transform();
    preview.cam = &camera.transform();
    preview.camDefoltRot = {20, 0, 0};
    holder.setActive(true);
    return preview;
}

// Searches the cells PackList holds at the moment, not those of PackListEdit, and matches the
// pack's ID instead of the position in the list. Null means no manager, no list or no cell showing
// that slot.
frontend::MapPackSlot* MenuFixture::packCell(int slot) {
    auto* manager = frontend::MenuBuilding::_MenuBuilding.get();
    if (!manager || !manager->PackList) return nullptr;
    for (const auto& cell : manager->PackList->cells())
        if (engine::GameObject* object = cell.object.get())
            if (auto* pack = object->getComponent<frontend::MapPackSlot>(); pack && pack->ID == slot) return pack;
    return nullptr;
}

std::vector<frontend::MapSlot*> MenuFixture::mapCells() {
    std::vector<frontend::MapSlot*> cells;
    auto* maps = frontend::MenuEditMap::menuEditMap.get();
    if (!maps || !maps->contener) return cells;
    for (engine::Transform* c : maps->contener->children())
        if (c->gameObject().isAlive())
            if (auto* slot = c->gameObject().getComponent<frontend::MapSlot>()) cells.push_back(slot);
    return cells;
}

// Reads the saved list of one pack from the store, not from the screen. For slot 2 the key is
// "2MapsData", and two maps come back as "5:First,6:Second"; an empty list gives an empty string.
std::string MenuFixture::storedList(int slot) {
    std::string out;
    auto list = frontend::MenuEditMap::readMapList(store->getString(std::to_string(slot) + "MapsData"));
    for (const auto& map : list.slotSave) {
        if (!out.empty()) out += ",";
        out += std::to_string(map.mapID) + ":" + map.mapName;
    }
    return out;
}

engine::GameObject* MenuFixture::page(const std::string& name) {
    engine::GameObject* area = h.find("Canvas/Shell/PageArea");
    engine::Transform* found = area ? area->transform().find(name) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

// Steps until no page change is pending and the fade value has reached 1, for at most 200 steps or
// 4 s of game time. The closing check repeats the condition, so running out of steps or having no
// Menu yields false; tests should check the result.
bool MenuFixture::settlePages() {
    frontend::Menu* menu = frontend::Menu::_Menu.get();
    for (int i = 0; i < 200 && menu && (menu->_OpenUI || menu->TransperenFon < 1.0f); ++i) h.step(0.02f);
    return menu && !menu->_OpenUI && menu->TransperenFon >= 1.0f;
}

// The object must exist, be active together with its parents and carry a ButtonMessage, so a click
// on a hidden or unbound button fails the test. A failed ASSERT leaves only this helper; the
// calling test runs on. The event is raised directly on the Button, with no pointer input
// involved.
void MenuFixture::click(const std::string& path) {
    engine::GameObject* object = h.find(path);
    ASSERT_TRUE(object) << path;
    ASSERT_TRUE(object->activeInHierarchy()) << path;
    auto bindings = object->getComponents<frontend::ButtonMessage>();
    ASSERT_FALSE(bindings.empty()) << path;
    object->getComponent<engine::Button>()->onClick.raise();
}

}  // namespace menutest
