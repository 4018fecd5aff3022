// The settings panels of the content scenes: each scene that holds the hub builds from its file with every widget
// the hub binds, and the bindings work. The scenes' interface texts follow the stored language: each scene
// translates them when it starts and again, from the authored text, when another language is picked; and every
// text of the ten tables is the key of a translated text in some scene.

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContentSceneFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/json/Record.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "level/language/LanguageControler.h"
#include "level/language/LanguageText.h"
#include "play/portals/Portal.h"
#include "play/portals/PortalGun.h"
#include "play/settings/Settings.h"

namespace playtest {
namespace {

using level::LanguageControler;
using play::Settings;

class ContentScenes : public ContentSceneFixture {
protected:
    // A failed assertion here ends only this helper, and the calling test goes on. The step after
    // loading lets the scene's components start before anything is read from them.
    void load(const std::string& scene) {
        h.runtime().scenes().loadScene(scene);
        ASSERT_EQ(h.runtime().activeScene().name(), scene);
        h.step();
    }

    // The object at a path from a root, active or not; null when there is none.
    engine::GameObject* at(const std::string& path) {
        // Splits at the first slash: "Canvas/UIBuild/Cancel" looks for the root "Canvas" and then
        // for "UIBuild/Cancel" below it. A path without a slash names a root. If several roots
        // share the name, the last one is taken.
        std::size_t slash = path.find('/');
        engine::GameObject* root = nullptr;
        for (engine::GameObject* candidate : h.runtime().activeScene().rootObjects())
            if (candidate->name() == path.substr(0, slash)) root = candidate;
        if (!root || slash == std::string::npos) return root;
        engine::Transform* found = root->transform().find(path.substr(slash + 1));
        return found ? &found->gameObject() : nullptr;
    }

    // A missing object or text gives a message with its path instead of a crash, so the comparison
    // in the test fails and says what was looked for.
    std::string text(const std::string& path) {
        engine::GameObject* object = at(path);
        if (!object || !object->getComponent<engine::Text>()) return "<no text at " + path + ">";
        return object->getComponent<engine::Text>()->text;
    }
};

TEST_F(ContentScenes, EachHubSceneBuildsWithItsWholePanelBound) {
    for (const char* name : {"Menu", "Building", "Play"}) {
        SCOPED_TRACE(name);
        h.runtime().scenes().loadScene(name);
        ASSERT_EQ(h.runtime().activeScene().name(), name);
        h.step();
        ASSERT_TRUE(Settings::settings);
        Settings& s = *Settings::settings;
        for (bool present : {bool(s._BloomToggle), bool(s._ResolutionDropdown), bool(s._AntiAliasingToggle),
                             bool(s._ChromaticAberrationToggle), bool(s.SensSlider), bool(s.SensViev),
                             bool(s.FovSlider), bool(s.FovViev), bool(s.loadingUI), bool(s.ImageFillAmount),
                             bool(s.FillAmountProsent), bool(s.EffectsVolumeSlider), bool(s.EffectsVolumeViev),
                             bool(s.MusicVolumeSlider), bool(s.MusicVolumeViev), bool(s._DownloadAudioDialogToggle)})
            EXPECT_TRUE(present);
        // Asserted again even though it is in the list above, because those checks let the test go
        // on and the next lines dereference it.
        ASSERT_TRUE(s._ResolutionDropdown);
        ASSERT_EQ(s._ResolutionDropdown->options().size(), 5u);
        // The default is two thirds of the fixture's screen: 2400 x 1080 becomes 1600 x 720.
        // Another screen size in the fixture would change this caption.
        EXPECT_EQ(s._ResolutionDropdown->captionText->text, "1600 x 720");
        EXPECT_EQ(s.FovSlider->value(), 60.0f) << "the scene's value is the default";
        EXPECT_EQ(s.SensViev->text, "0.50");

        // Changing a widget must reach the store through the hub's binding, without a save call.
        // The toggle must also hide its check mark graphic.
        s.FovSlider->setValue(80);
        EXPECT_EQ(store->getInt("Fov"), 80);
        s._BloomToggle->setIsOn(false);
        EXPECT_EQ(store->getInt("Bloom"), 0);
        EXPECT_FALSE(s._BloomToggle->graphic->enabled());
        // The store and the screen outlive the scene. Without this reset the next scene would
        // start with a field of view of 80 where 60 is expected.
        engine::RenderSystem::current().headless()->setResolution(2400, 1080, true);
        Settings::writeDefaults();
    }
}

// A phone's pads and buttons are not drawn on a desktop; what a mouse user needs stays: the editor looks only
// through its pad and its fly buttons are clicked as well.
TEST_F(ContentScenes, TouchControlsShowOnlyOnATouchScreenAndTheMouseKeepsWhatItNeeds) {
    const struct {
        const char* scene;
        std::vector<std::string> touchOnly;
        std::vector<std::string> kept;
    } scenes[] = {
        {"Building",
         {"FreeFlyBody/Controls/Joystick"},
         {"FreeFlyBody/Controls/Look", "FreeFlyBody/Controls/Up", "FreeFlyBody/Controls/Down"}},
        {"Play", {"Player/Controls", "PortalUI"}, {"Canvas/PlayUI"}},
    };
    // Both kinds of screen run over the same scene list, and each scene is loaded anew for each
    // kind. The touch setting is made and stepped before loading, so it already holds when a scene
    // starts.
    engine::ScriptedInput input(h.runtime().system<engine::InputSystem>());
    for (bool touchScreen : {false, true}) {
        input.setTouchScreen(touchScreen);
        h.step();
        for (const auto& scene : scenes) {
            SCOPED_TRACE(std::string(scene.scene) + (touchScreen ? " on a touch screen" : " on a desktop"));
            load(scene.scene);
            for (const std::string& path : scene.touchOnly) {
                ASSERT_NE(at(path), nullptr) << path;
                // Here the object's own switch is compared, since it is the object itself that
                // gets hidden. The kept controls are checked through the hierarchy, because a
                // hidden parent would take them away as well.
                EXPECT_EQ(at(path)->activeSelf(), touchScreen) << path;
            }
            for (const std::string& path : scene.kept) {
                ASSERT_NE(at(path), nullptr) << path;
                EXPECT_TRUE(at(path)->activeInHierarchy()) << path;
            }
        }
    }
}

TEST_F(ContentScenes, PlayHoldsTheFinishScreen) {
    h.runtime().scenes().loadScene("Play");
    h.step();
    Settings& s = *Settings::settings;
    ASSERT_TRUE(s.FinishUI);
    // The finish screen must be bound although it is inactive at the start, so its references
    // cannot depend on it being shown.
    EXPECT_FALSE(s.FinishUI->activeSelf());
    EXPECT_TRUE(s.FinishLike);
    EXPECT_TRUE(s.restartFinish);
    EXPECT_TRUE(s.SettingsRestart);
    EXPECT_TRUE(s.FinishTimerSpeedrun);
    EXPECT_TRUE(s.Loading);
}

TEST_F(ContentScenes, PlayHoldsThePortalPairAndTheGunThatPlacesIt) {
    h.runtime().scenes().loadScene("Play");
    h.runFor(0.1f);
    // Index 0 is blue and index 1 red. The array is static and filled by the gun once the scene
    // runs, hence the short run before it is read.
    play::Portal* blue = play::PortalGun::PortalS[0].get();
    play::Portal* red = play::PortalGun::PortalS[1].get();
    ASSERT_TRUE(blue && red) << "the gun entered both portals";
    EXPECT_EQ(&blue->gameObject().scene(), &h.runtime().activeScene());
    for (play::Portal* portal : {blue, red}) {
        EXPECT_FALSE(portal->gameObject().activeSelf()) << "portals start closed";
        ASSERT_TRUE(portal->Cam && portal->Mesh && portal->meshTarget);
        EXPECT_FALSE(portal->Cam->enabled()) << "the view camera draws only when the portal asks";
        // The mask holds one bit per layer, so layer 5 would be the value 32; a zero result means
        // that the portal's own mesh layer is left out of its view.
        EXPECT_EQ(portal->Cam->cullingMask() & (1 << portal->meshTarget->layer()), 0) << "it never sees portals";
        EXPECT_EQ(portal->meshTarget->name(), std::to_string(portal->PortalID));
        EXPECT_EQ(portal->RenderTexture->width(), 1600) << "the stored width at the default resolution step";
        EXPECT_EQ(portal->Mesh->sharedMaterial()->mainTexture(), portal->RenderTexture);
    }
    // Closing one portal changes the cutoff of its material; with a shared material the other
    // would fade along with it.
    EXPECT_NE(blue->Mesh->sharedMaterial(), red->Mesh->sharedMaterial()) << "each fades on its own";

    red->transform().setPosition({5, 0, 0});  // both wait at the origin, and one opened on the other closes it
    blue->gameObject().setActive(true);
    red->gameObject().setActive(true);
    h.runFor(0.5f);
    EXPECT_TRUE(blue->gameObject().activeSelf());
    EXPECT_TRUE(red->gameObject().activeSelf());
    EXPECT_TRUE(blue->linked());
    // After half a second the opening fade is over: a cutoff of zero means that nothing of the
    // surface is cut away.
    EXPECT_FLOAT_EQ(blue->Mesh->sharedMaterial()->getFloat(play::Portal::kCutoff), 0.0f);
}

// Each case shows three languages in a row in the same scene. The table looks texts up by the
// authored one, so the step from Russian to German fails if a translation starts from the text on
// show instead.
TEST_F(ContentScenes, EachSceneShowsTheStoredLanguageAndRetranslatesFromTheAuthoredText) {
    struct Case {
        const char* scene;
        const char* panel;  // shown first, as a player opens it; null when the text is on show from the start
        const char* path;
        const char* english;
        const char* russian;
        const char* german;
    };
    const Case cases[] = {
        {"Menu", nullptr, "Canvas/Header/PacksTab/Label", "Map packs", "Наборы карт", "Kartenpakete"},
        {"Menu", "Canvas/PageArea/SettingsPage", "Canvas/PageArea/SettingsPage/Card/Bloom/Label", "Bloom", "Свечение",
         "Leuchteffekt"},
        {"Menu", "ChatCanvas/Chat", "ChatCanvas/Chat/Send/Label", "Send", "Отправить", "Senden"},
        {"Menu", "Canvas/PageArea/Workshop", "Canvas/PageArea/Workshop/SpeedrunButton/Label", "Speed run", "Спидран",
         "Speedrun"},
        {"Building", nullptr, "Canvas/UIDefolt/Menu/Label", "Menu", "Меню", "Menü"},
        {"Building", "Canvas/UIBuild", "Canvas/UIBuild/Cancel/Label", "Cancel", "Отмена", "Abbrechen"},
        {"Play", "Canvas/Settings/Panel", "Canvas/Settings/Panel/DownloadAudioDialog/Label", "Voiced dialogues",
         "Озвученные диалоги", "Vertonte Dialoge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.path);
        // Stored before loading, because the scene reads the language when it starts. This also
        // undoes the language that the previous case ended with.
        store->setString(std::string(LanguageControler::kKey), "Россия");
        load(c.scene);
        if (c.panel) {
            ASSERT_TRUE(at(c.panel));
            // The panel is opened after the scene has started, so its texts must be right even if
            // they were inactive during the first translation.
            at(c.panel)->setActive(true);
        }
        EXPECT_EQ(text(c.path), c.russian) << "the stored language at start";
        ASSERT_TRUE(LanguageControler::languageControler);
        LanguageControler::languageControler->LanguagTarget("Германия");
        EXPECT_EQ(text(c.path), c.german) << "a second language, from the authored text";
        LanguageControler::languageControler->LanguagTarget("США");
        EXPECT_EQ(text(c.path), c.english);
    }
}

// Gathers the texts of four scenes into one set and then looks up every table entry in it. The
// check goes one way: an entry that no scene uses is reported, while a scene text without an entry
// is not.
TEST_F(ContentScenes, EveryTableTextIsTheKeyOfATranslatedTextInAScene) {
    std::set<std::string> keys;
    for (const char* scene : {"Startup", "Menu", "Building", "Play"}) {
        // Under this language the texts read as authored, as the last check of the previous test
        // shows, so what is on show can serve as the key.
        store->setString(std::string(LanguageControler::kKey), "США");
        load(scene);
        // Inactive objects are included, because many translated texts sit in panels that are
        // closed at the start. Texts without the LanguageText component are left out, as they are
        // not translated this way.
        for (engine::GameObject* object : h.runtime().activeScene().allObjects(true))
            if (object->getComponent<level::LanguageText>() && object->getComponent<engine::Text>())
                keys.insert(object->getComponent<engine::Text>()->text);
    }
    // The dialogue panel translates a new line's defaults itself, the menu its publish errors and the workshop
    // its pack title's heading.
    keys.insert({"Name", "Dialogue text", "There are no maps in this map pack", "There is no Start or Exit on the map",
                 "Pack name"});
    for (std::string_view language : LanguageControler::kLanguages) {
        SCOPED_TRACE(std::string(language));
        // A table that cannot be read stops the test at the assertion below with the reader's
        // error, before its entries are used.
        auto table = engine::json::read<LanguageControler::SaveLanguages>(
            engine::resources::Resources::loadText("Language/" + std::string(language)).value_or(""));
        ASSERT_TRUE(table) << table.error();
        for (const LanguageControler::SlotSave& entry : table.value().slotSave)
            EXPECT_TRUE(keys.count(entry.original)) << "no scene shows: " << entry.original;
    }
}

}  // namespace
}  // namespace playtest
