// Scene "Menu" as content: it loads with every menu piece wired to its scene values, and a person's way through
// it (packs, maps, preview, console) works through its buttons.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/menu/ButtonMessage.h"
#include "frontend/menu/Consol.h"
#include "level/language/LanguageControler.h"
#include "level/options/OptionKeys.h"
#include "play/settings/Settings.h"

namespace menutest {
namespace {

// Works on the loaded scene, so none of the fixture's build calls are used here. SetUp loads the
// scene once; a test that needs other stored values writes them and loads the scene again.
class MenuScene : public MenuFixture {
protected:
    // The order matters: the audio types and the loader are in place before the scene that uses
    // them, and the player record is stored before the shell starts, since the money label is not
    // refreshed by a later write alone. The one step lets the loaded objects start.
    void SetUp() override {
        engine::registerAudioTypes();
        engine::resources::SceneLoader::install(h.runtime().scenes());
        storePlayer(3, 420);
        h.runtime().scenes().loadScene("Menu");
        h.step();
    }

    // Names the page the last finished change left on screen, or gives an empty string when there
    // is none. `_LastOpenUI` moves to the new page only when the fade out ends, so tests call
    // settlePages() before asking.
    std::string shownPage() {
        frontend::Menu& menu = *frontend::Menu::_Menu;
        return menu._LastOpenUI ? menu._LastOpenUI->name() : std::string();
    }
};

TEST_F(MenuScene, LoadsWithEveryPieceWiredAndTheMainPageShown) {
    ASSERT_TRUE(frontend::Menu::_Menu);
    ASSERT_TRUE(frontend::MenuBuilding::_MenuBuilding);
    ASSERT_TRUE(frontend::MenuEditMap::menuEditMap);
    ASSERT_TRUE(frontend::MapPreview::mapPreview);
    ASSERT_TRUE(frontend::Consol::_Consol);
    frontend::Menu& menu = *frontend::Menu::_Menu;
    for (auto* page :
         {&menu.loading, &menu.ErrorUI, &menu.ErrorNoMoney, &menu.MapPackSlotCreate, &menu.MapSelection, &menu.Workshop,
          &menu.NoChangeMap, &menu.Published, &menu.ErrorPublishedMap, &menu.WorkshopPlayMap}) {
        // The assertion ends the test at an unset handle, because the next line already reads
        // through it.
        ASSERT_TRUE(*page);
        EXPECT_FALSE((*page)->activeSelf()) << (*page)->name();
    }
    EXPECT_EQ(shownPage(), "MainPage");
    EXPECT_EQ(menu.UIMoney->text, "420");
    ASSERT_TRUE(menu.RenderTexture);
    EXPECT_EQ(menu.RenderTexture->width(), 1280);
    EXPECT_TRUE(menu.clipButton);
    EXPECT_FALSE(frontend::MapPreview::mapPreview->Props.empty());
    // One cell per owned slot: SetUp stores 3 slots, so the list counts 3 and, all of them fitting
    // the view, also has 3 live cells.
    EXPECT_EQ(frontend::MenuBuilding::_MenuBuilding->PackList->totalCount(), 3);
    EXPECT_EQ(frontend::MenuBuilding::_MenuBuilding->PackList->cells().size(), 3u);
    EXPECT_FALSE(h.logged(engine::LogKind::Error, ""));
}

// A button partly under another takes clicks only on its uncovered part, or none: on every page, with the header
// and the chat button that stay over all of them, no two buttons may share screen.
TEST_F(MenuScene, NoTwoButtonsShownTogetherOverlapOnAnyPage) {
    // Rectangles are compared at 1280 x 720, the reference size the menu's canvases are laid out
    // for.
    h.runtime().system<engine::EventSystem>().setScreenSize({1280, 720});
    for (const char* page :
         {"MainPage", "MapPackSlotCreate", "MapSelection", "Workshop", "WorkshopPlayMap", "Speedrun", "SettingsPage"}) {
        SCOPED_TRACE(page);
        // The page is looked up through its parent because it can still be hidden here: Workshop,
        // for one, is inactive after the load until OpenUI shows it.
        engine::Transform* shown = h.find("Canvas/PageArea")->transform().find(page);
        ASSERT_TRUE(shown);
        frontend::Menu::_Menu->OpenUI(&shown->gameObject());
        // The old page stays active until its fade out ends. Without this wait its buttons would
        // be collected together with those of the new page.
        ASSERT_TRUE(settlePages());
        std::vector<engine::RectTransform*> buttons;
        for (engine::GameObject* object : h.scene().allObjects(false))
            if (object->activeInHierarchy() && object->getComponent<engine::Button>())
                if (auto* rect = object->getComponent<engine::RectTransform>()) buttons.push_back(rect);
        // Starting j at i + 1 compares each pair once and never a button with itself.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const engine::Transform& a = buttons[i]->transform();
                const engine::Transform& b = buttons[j]->transform();
                // A button nested in another lies over it by design, so such pairs are left out in
                // both directions.
                if (a.isChildOf(b) || b.isChildOf(a)) continue;
                EXPECT_FALSE(buttons[i]->screenRect().overlaps(buttons[j]->screenRect()))
                    << a.gameObject().name() << " and " << b.gameObject().name();
            }
    }
}

TEST_F(MenuScene, APersonMakesAPackAddsMapsAndPreviewsOne) {
    frontend::MenuBuilding& manager = *frontend::MenuBuilding::_MenuBuilding;
    // Cell 1 stands for slot 1, which has no stored pack yet, so its click leads to the page that
    // creates one. The event is raised directly because the cell is reached through the list and
    // not by a scene path.
    manager.PackList->cells()[1].object->getComponent<engine::Button>()->onClick.raise();
    EXPECT_TRUE(settlePages());
    EXPECT_EQ(shownPage(), "MapPackSlotCreate");
    // The name mixes Cyrillic letters with markup: the tags must be gone from the stored name
    // while the letters and the space stay.
    manager.PackName->setText("Первый <b>pack</b>");
    click("Canvas/PageArea/MapPackSlotCreate/Create");
    EXPECT_TRUE(settlePages());
    EXPECT_EQ(shownPage(), "MapSelection");
    // The slot number is the front of the key, so slot 1 stores its name under
    // "1MapPackTargetName".
    EXPECT_EQ(store->getString("1MapPackTargetName"), "Первый pack");

    click("Canvas/PageArea/MapSelection/Maps/AddButton");
    h.step();
    auto cells = mapCells();
    // The new pack already holds one map, so a single click on the add button makes two.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1]->textName->text, "Map - 2");
    cells[0]->getComponent<engine::Button>()->onClick.raise();
    EXPECT_TRUE(h.find("Canvas/PageArea/MapSelection/Edit")->activeSelf());
    click("Canvas/PageArea/MapSelection/Preview");
    // Half a second in frames of 0.02 s is about 25 frames, which leaves the preview time to fill
    // its container before the children are counted.
    h.runFor(0.5f, 0.02f);
    frontend::MapPreview& preview = *frontend::MapPreview::mapPreview;
    EXPECT_TRUE(preview.generation);
    ASSERT_EQ(preview.contener->childCount(), 1u);  // the blank map's room
    EXPECT_EQ(preview.contener->getChild(0)->childCount(), 6u);

    click("Canvas/PageArea/MapSelection/Back");
    h.step();
    // Checked one frame after the click and before the wait for the fade: leaving the page empties
    // the preview without waiting for the main page to appear.
    EXPECT_EQ(preview.contener->childCount(), 0u);
    EXPECT_TRUE(settlePages());
    EXPECT_EQ(shownPage(), "MainPage");
}

TEST_F(MenuScene, TheConsoleOpensOnTheKeyAndShowsTheLog) {
    // Logged before the key is pressed, so the list has a line to show when the console opens.
    engine::Log::info("hello from the test");
    frontend::Consol& console = *frontend::Consol::_Consol;
    ASSERT_TRUE(console.consol);
    // The press is only queued as input; the console reacts to it in the frame stepped next.
    engine::ScriptedInput(engine::InputSystem::current()).press("`");
    h.step();
    EXPECT_TRUE(console.consol->activeSelf());
    EXPECT_FALSE(console.list->cells().empty());
    // The console lives in the scene kept across loads.
    console.consol->transform().find("Close")->gameObject().getComponent<engine::Button>()->onClick.raise();
    EXPECT_FALSE(console.consol->activeSelf());
}

TEST_F(MenuScene, EveryCanvasOfTheMenuIsLaidOutForTheReferenceScreen) {
    // The console's and the adverts' canvases are kept across scenes, beside these.
    for (const char* name : {"Canvas", "ChatCanvas"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(h.find(name));
        const engine::Canvas* canvas = h.find(name)->getComponent<engine::Canvas>();
        ASSERT_TRUE(canvas);
        // Both canvases need the same reference size, or their buttons would scale differently and
        // the chat button could drift over the page's buttons.
        EXPECT_EQ(canvas->referenceResolution, engine::Vector2(1280, 720));
    }
}

// The message page is switched on directly and not through OpenUI, so `_LastOpenUI` keeps pointing
// at MainPage. Back must hide the message and leave that page as the one shown.
TEST_F(MenuScene, TheBackOfAMessagePageClosesItOverThePageBehind) {
    frontend::Menu& menu = *frontend::Menu::_Menu;
    for (auto* page :
         {&menu.ErrorUI, &menu.ErrorNoMoney, &menu.NoChangeMap, &menu.Published, &menu.ErrorPublishedMap}) {
        ASSERT_TRUE(*page);
        SCOPED_TRACE((*page)->name());
        (*page)->setActive(true);
        // click() needs an active object, which is why the message page is switched on before its
        // Back button is used.
        click("Canvas/PageArea/" + (*page)->name() + "/Back");
        EXPECT_TRUE(settlePages());
        EXPECT_FALSE((*page)->activeSelf());
        EXPECT_EQ(shownPage(), "MainPage");
    }
}

TEST_F(MenuScene, TextsTheMenuSetsItselfShowInTheChosenLanguage) {
    struct Case {
        const char* what;
        const char* maps;  // the stored map list of the pack in slot 0
        const char* errorText;
    };
    // The second message ends in the map's stored name, 'Комната': the phrase around it is
    // translated, the name is inserted as it is.
    const Case cases[] = {
        {"no maps", R"({"slotSave":[]})", "В этом наборе нет карт"},
        {"a map without start or exit", R"({"slotSave":[{"mapID":1,"mapName":"Комната"}]})",
         "На карте нет старта или выхода 'Комната'"},
    };
    // Chosen once, before the loads in the loop, so each newly loaded menu sets its texts in this
    // language.
    level::LanguageControler::languageControler->LanguagTarget("Россия");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A stored name makes slot 0 a taken slot. Slot 1 gets none and serves as the empty slot,
        // labelled "Создать".
        store->setString("0MapPackTargetName", "Мой набор");
        store->setString("0MapsData", c.maps);
        // The key is built from the slot, 0, and the map's id, 1. The name plays no part in it, as
        // the second case calls that map 'Комната'.
        store->setString("0Map-1Save", "changed");
        // Each case loads the scene afresh, so the pack list is built from the values just stored
        // and no error text is left from the case before.
        h.runtime().scenes().loadScene("Menu");
        h.step();
        frontend::MenuBuilding& manager = *frontend::MenuBuilding::_MenuBuilding;
        EXPECT_EQ(manager.PackList->cells()[1].object->getComponent<frontend::MapPackSlot>()->text->text, "Создать")
            << "an empty slot";
        // Selecting the pack comes first: the Publish button clicked next sits on the panel of the
        // selected pack.
        manager.PackList->cells()[0].object->getComponent<engine::Button>()->onClick.raise();
        click("Canvas/PageArea/MainPage/TargetMapPack/Publish");
        EXPECT_EQ(manager.ErrorText->text, c.errorText);
    }
}

TEST_F(MenuScene, TheSettingsTabOpensTheOptionsWhoseEditsTakeEffectAndAreKeptForTheNextScene) {
    namespace options = level::options;
    // Defaults go in before the screen size, so the size stored below is the one that stands when
    // the scene is loaded again.
    play::Settings::writeDefaults();
    // A 1920 x 1080 screen, shown two thirds as large by default.
    store->setInt(options::ResolutionWidth, 1920);
    store->setInt(options::ResolutionHeight, 1080);
    h.runtime().scenes().loadScene("Menu");
    h.step();
    click("Canvas/Header/SettingsTab");
    ASSERT_TRUE(settlePages());
    ASSERT_EQ(shownPage(), "SettingsPage");
    const std::string card = "Canvas/PageArea/SettingsPage/Card/";
    // Finds a widget on the settings card by name and checks that it is really visible, parents
    // included. A slider's label has the slider's name plus "Value", such as "FovValue".
    auto widget = [&](const std::string& name) {
        engine::GameObject* object = h.find(card + name);
        EXPECT_TRUE(object && object->activeInHierarchy()) << name;
        return object;
    };

    const struct {
        const char* toggle;
        std::string_view key;
    } toggles[] = {{"Bloom", options::Bloom},
                   {"AntiAliasing", options::AntiAliasing},
                   {"ChromaticAberration", options::ChromaticAberration},
                   {"DownloadAudioDialog", options::DownloadAudioDialog}};
    for (const auto& t : toggles) {
        SCOPED_TRACE(t.toggle);
        auto* toggle = widget(t.toggle)->getComponent<engine::Toggle>();
        const int before = store->getInt(t.key);
        EXPECT_EQ(toggle->isOn(), before != 0) << "the stored option shown";
        // Flipping the current state instead of setting a fixed one makes sure there is a change,
        // whatever the default is.
        toggle->setIsOn(!toggle->isOn());
        // These options are stored as 0 or 1, so 1 - before is the flipped value: 1 becomes 0 and
        // 0 becomes 1.
        EXPECT_EQ(store->getInt(t.key), 1 - before);
    }
    const struct {
        const char* slider;
        float value;
        std::string_view key;
        const char* label;
    } sliders[] = {{"Sensitivity", 0.8f, options::MouseSens, "0.80"},
                   {"Fov", 90.0f, options::Fov, "90"},
                   {"EffectsVolume", 0.5f, options::EffectsVolume, "0.50"},
                   {"MusicVolume", 0.25f, options::MusicVolume, "0.25"}};
    for (const auto& s : sliders) {
        SCOPED_TRACE(s.slider);
        widget(s.slider)->getComponent<engine::Slider>()->setValue(s.value);
        // The field of view is stored as an integer and the other three as floats, so each is read
        // back by the kind it was written with. The labels differ too: "90" has no decimals,
        // "0.80" has two.
        const float stored = s.key == options::Fov ? static_cast<float>(store->getInt(s.key)) : store->getFloat(s.key);
        EXPECT_FLOAT_EQ(stored, s.value);
        EXPECT_EQ(widget(std::string(s.slider) + "Value")->getComponent<engine::Text>()->text, s.label);
    }
    // The volumes reach the mixer at once.
    play::Settings& hub = *play::Settings::settings;
    float decibels = 0;
    ASSERT_TRUE(hub.EffectsVolume && hub.EffectsVolume->audioMixer().getFloat("Effect", decibels));
    // The mixer works in decibels, 20 * log10(volume): 0.5 gives -6.0206, and 0.25 for the music
    // below gives -12.0412.
    EXPECT_NEAR(decibels, -6.0206f, 1e-3f);
    ASSERT_TRUE(hub.MusicVolume && hub.MusicVolume->audioMixer().getFloat("Music", decibels));
    EXPECT_NEAR(decibels, -12.0412f, 1e-3f);
    // A finer resolution: the screen and the menu's background follow it.
    auto* resolution = widget("Resolution")->getComponent<engine::Dropdown>();
    // Option 2 divides the size by 1.5, so 1920 x 1080 is shown at 1280 x 720. Option 0 keeps the
    // full size, hence the width of 1920 expected after the change.
    ASSERT_EQ(resolution->value(), 2);
    resolution->setValue(0);
    EXPECT_EQ(store->getInt(options::ResolutionTarget), 0);
    EXPECT_EQ(engine::RenderSystem::current().headless()->screenWidth(), 1920);
    EXPECT_EQ(frontend::Menu::_Menu->RenderTexture->width(), 1920);
    click("Canvas/PageArea/SettingsPage/Back");
    ASSERT_TRUE(settlePages());
    EXPECT_EQ(shownPage(), "MainPage");

    // The next scene shows what was chosen.
    h.runtime().scenes().loadScene("Menu");
    // Everything checked from here on comes from the store, because the load has replaced the
    // widgets edited above.
    h.step();
    click("Canvas/Header/SettingsTab");
    ASSERT_TRUE(settlePages());
    for (const auto& t : toggles)
        EXPECT_EQ(widget(t.toggle)->getComponent<engine::Toggle>()->isOn(), store->getInt(t.key) != 0) << t.toggle;
    for (const auto& s : sliders) {
        EXPECT_FLOAT_EQ(widget(s.slider)->getComponent<engine::Slider>()->value(), s.value) << s.slider;
        // The label must be right as soon as the page opens, without the slider being moved.
        EXPECT_EQ(widget(std::string(s.slider) + "Value")->getComponent<engine::Text>()->text, s.label) << s.slider;
    }
    EXPECT_EQ(widget("Resolution")->getComponent<engine::Dropdown>()->captionText->text, "1920 x 1080");
}

}  // namespace
}  // namespace menutest
