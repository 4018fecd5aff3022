// The option keys, their defaults, and the panel: what the hub pushes into its widgets when its scene starts and
// what each edit stores and raises.

#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "HubFixture.h"
#include "engine/render/Screen.h"
#include "play/settings/OptionKeys.h"

namespace playtest {
namespace {

using play::Settings;
using Value = engine::prefs::MemoryPreferenceStore::Value;

using Options = HubFixture;

// Checks the options hub against the preference store, its panel widgets, its static events, the
// screen and the mixer. start() brings up a scene and returns its hub, which reads whatever the
// store holds at that moment, so a test stores its values first. An EventJournal records from its
// creation on: made before start() it includes the start-up events, made after it just those of
// the edits. Setting a widget's value runs the matching edit as a player would, while calling an
// edit directly leaves the widget out.
TEST_F(Options, DefaultsAreWrittenWithTheirTypesAndTheScreenSize) {
    // The store is emptied first, so each key found below must have been written by
    // writeDefaults().
    store->deleteAll();
    // The size is set before the defaults are written, because the two resolution keys are taken
    // from the screen.
    screen().setResolution(2400, 1080, true);
    Settings::writeDefaults();
    // The literals carry the expected type as well as the value: 60 is an int and 1.0f a float,
    // and a float 60 under Fov would fail.
    const std::vector<std::pair<std::string, Value>> expected{
        {"ResolutionWidth", 2400},
        {"ResolutionHeight", 1080},
        {"ResolutionTarget", 2},
        {"AntiAliasing", 1},
        {"ChromaticAberration", 1},
        {"MouseSens", 0.5f},
        {"Fov", 60},
        {"Bloom", 1},
        {"BloomSoftKnee", 0.17f},
        {"BloomRadius", 3.6f},
        {"BloomIntensity", 1.0f},
        {"EffectsVolume", 1.0f},
        {"MusicVolume", 1.0f},
        {"DownloadAudioDialog", 1},
    };
    for (const auto& [key, value] : expected) {
        const Value* stored = store->find(key);
        ASSERT_NE(stored, nullptr) << key;
        // Variants of different types already compare unequal. Checking the index separately makes
        // a failure name the type as the cause.
        EXPECT_EQ(stored->index(), value.index()) << key << " has another type";
        EXPECT_EQ(*stored, value) << key;
    }
}

TEST_F(Options, SceneStartRaisesTheThreeEffectEventsInOrderAndNothingElse) {
    EventJournal journal;
    start("Menu");
    // The whole list is compared, so an added _Resolution, _Sensitivity or _Fov event would fail
    // here too. With the stored defaults the sliders do not move and their edits stay quiet.
    EXPECT_EQ(journal.raised, (std::vector<std::string>{"_Bloom", "_AntiAliasing", "_ChromaticAberration"}));
    EXPECT_EQ(engine::Screen::targetFrameRate(), 120);
}

TEST_F(Options, SceneStartPushesTheStoredOptionsIntoThePanel) {
    store->setInt("Bloom", 0);
    store->setInt("AntiAliasing", 1);
    store->setInt("ChromaticAberration", 0);
    store->setInt("DownloadAudioDialog", 0);
    Settings& s = start("Menu");
    EXPECT_FALSE(s._BloomToggle->isOn());
    EXPECT_FALSE(s._BloomToggle->graphic->enabled()) << "the mark is hidden";
    EXPECT_TRUE(s._AntiAliasingToggle->isOn());
    EXPECT_FALSE(s._ChromaticAberrationToggle->isOn());
    EXPECT_FALSE(s._DownloadAudioDialogToggle->isOn());
    EXPECT_EQ(s.SensSlider->value(), 0.5f);
    EXPECT_EQ(s.SensViev->text, "0.50");
    EXPECT_EQ(s.FovSlider->value(), 60.0f);
    EXPECT_EQ(s.FovViev->text, "60");
    EXPECT_EQ(s.EffectsVolumeViev->text, "1.00");
    EXPECT_EQ(s.MusicVolumeViev->text, "1.00");
    EXPECT_EQ(s.VersionViev->text, "12");
}

TEST_F(Options, AStoredSliderValueOtherThanTheScenesRunsItsEditAtStart) {
    // These three values differ from the ones the scene's sliders hold, so pushing them moves the
    // sliders, and each move runs its edit.
    store->setFloat("MouseSens", 0.25f);
    store->setInt("Fov", 75);
    store->setFloat("MusicVolume", 0.5f);
    EventJournal journal;
    Settings& s = start("Menu");
    EXPECT_EQ(journal.count("_Sensitivity"), 1);
    EXPECT_EQ(journal.count("_Fov"), 1);
    EXPECT_EQ(s.SensViev->text, "0.25");
    EXPECT_EQ(s.FovViev->text, "75");
    EXPECT_EQ(store->getInt("Fov"), 75);
    // Half volume is 20 * log10(0.5), about -6.02 dB.
    EXPECT_NEAR(mixerDecibels("Music"), -6.0206f, 1e-3f);
    EXPECT_EQ(mixerDecibels("Effect"), 0.0f) << "an unchanged volume leaves the mixer alone";
}

// The width and height are the stored full size. The target is an index into the entries and picks
// the size that is applied.
struct ResolutionCase {
    int width, height, target;
    std::vector<std::string> entries;
    int appliedWidth, appliedHeight;
};

// The five entries divide the full size by 1, 1.25, 1.5, 1.75 and 2. For 2399 and target 3, 2399 /
// 1.75 is 1370.86: the label says 1371 but 1370 is applied. Exact halves in labels go to the even
// number, so 2403 / 2 = 1201.5 reads 1202 while 1081 / 2 = 540.5 reads 540.
TEST_F(Options, ResolutionEntriesAreRoundedButTheAppliedSizeIsTruncated) {
    const std::vector<ResolutionCase> cases{
        {2400, 1080, 2, {"2400 x 1080", "1920 x 864", "1600 x 720", "1371 x 617", "1200 x 540"}, 1600, 720},
        {2399, 1080, 3, {"2399 x 1080", "1919 x 864", "1599 x 720", "1371 x 617", "1200 x 540"}, 1370, 617},
        {2403, 1081, 4, {"2403 x 1081", "1922 x 865", "1602 x 721", "1373 x 618", "1202 x 540"}, 1201, 540},
    };
    for (const ResolutionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " target " + std::to_string(c.target));
        store->setInt("ResolutionWidth", c.width);
        store->setInt("ResolutionHeight", c.height);
        store->setInt("ResolutionTarget", c.target);
        // The scene is started again for each case because the list and the applied size come from
        // the store at start.
        Settings& s = start("Menu");
        std::vector<std::string> shown;
        for (const auto& option : s._ResolutionDropdown->options()) shown.push_back(option.text);
        EXPECT_EQ(shown, c.entries);
        EXPECT_EQ(s._ResolutionDropdown->value(), c.target);
        EXPECT_EQ(lastResolution(), std::make_pair(c.appliedWidth, c.appliedHeight));
        EXPECT_TRUE(screen().resolutionRequests().back().fullScreen);
    }
}

TEST_F(Options, ChoosingTheStoredEntryDoesNothingAndAnotherIsStoredRaisedThenApplied) {
    Settings& s = start("Menu");
    EventJournal journal;
    std::size_t requests = screen().resolutionRequests().size();
    // Entry 2 is the stored one. The direct call after it shows that the edit itself compares with
    // the store and does not rely on the widget staying quiet.
    s._ResolutionDropdown->setValue(2);
    s.ResolutionEdit();
    EXPECT_TRUE(journal.raised.empty());
    EXPECT_EQ(screen().resolutionRequests().size(), requests);

    std::pair<int, int> sizeWhenRaised;
    // The handler notes the screen size at the moment of the event, which settles the order of
    // raising and applying. The address of the local serves as the owner key, and the handler must
    // be removed before that local goes out of scope because the event is static.
    Settings::_Resolution.subscribe([&] { sizeWhenRaised = lastResolution(); }, &sizeWhenRaised);
    s._ResolutionDropdown->setValue(0);
    Settings::_Resolution.unsubscribeOwner(&sizeWhenRaised);
    EXPECT_EQ(store->getInt("ResolutionTarget"), 0);
    EXPECT_EQ(journal.raised, std::vector<std::string>{"_Resolution"});
    EXPECT_EQ(sizeWhenRaised, std::make_pair(1600, 720)) << "raised before the new size is applied";
    EXPECT_EQ(lastResolution(), std::make_pair(2400, 1080));
}

// The stored value is a variant, so a case fixes the type written too: the field of view slider
// takes a float, yet Fov must hold the int 75.
struct EditCase {
    std::string name;
    std::function<void(Settings&)> edit;
    std::string key;
    Value stored;
    std::vector<std::string> raised;
};

TEST_F(Options, EachEditStoresItsKeyAndRaisesOnlyItsEvent) {
    // The helpers return lambdas that outlive the call, so they capture the member pointer by
    // value. The widget is looked up in the hub passed in, which is a new one for each case.
    auto click = [](engine::Ref<engine::Toggle> Settings::*toggle) {
        return [toggle](Settings& s) { (s.*toggle)->setIsOn(!(s.*toggle)->isOn()); };
    };
    auto slide = [](engine::Ref<engine::Slider> Settings::*slider, float value) {
        return [slider, value](Settings& s) { (s.*slider)->setValue(value); };
    };
    const std::vector<EditCase> cases{
        {"bloom", click(&Settings::_BloomToggle), "Bloom", 0, {"_Bloom"}},
        {"anti-aliasing", click(&Settings::_AntiAliasingToggle), "AntiAliasing", 0, {"_AntiAliasing"}},
        {"chromatic aberration",
         click(&Settings::_ChromaticAberrationToggle),
         "ChromaticAberration",
         0,
         {"_ChromaticAberration"}},
        {"voice download", click(&Settings::_DownloadAudioDialogToggle), "DownloadAudioDialog", 0, {}},
        {"sensitivity", slide(&Settings::SensSlider, 0.35f), "MouseSens", 0.35f, {"_Sensitivity"}},
        {"field of view", slide(&Settings::FovSlider, 75), "Fov", 75, {"_Fov"}},
        {"effects volume", slide(&Settings::EffectsVolumeSlider, 0.5f), "EffectsVolume", 0.5f, {}},
        {"music volume", slide(&Settings::MusicVolumeSlider, 0.25f), "MusicVolume", 0.25f, {}},
        {"resolution", [](Settings& s) { s._ResolutionDropdown->setValue(4); }, "ResolutionTarget", 4, {"_Resolution"}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the options keeps one case from leaking into the next. It also makes the
        // toggle cases predictable: each starts at 1, so one click stores 0.
        Settings::writeDefaults();
        Settings& s = start("Menu");
        // The journal is made after the start, so the three start-up events are not counted as the
        // edit's own.
        EventJournal journal;
        c.edit(s);
        EXPECT_EQ(*store->find(c.key), c.stored);
        EXPECT_EQ(journal.raised, c.raised);
    }
}

TEST_F(Options, ToggleEditsFlipTheStoredIntAndLeaveTheMarkToTheWidget) {
    Settings& s = start("Menu");
    // The edit flips the stored number without reading the toggle. Mark and option therefore agree
    // only as long as each change of the mark runs the edit exactly once.
    s.BloomEdit();
    EXPECT_EQ(store->getInt("Bloom"), 0);
    EXPECT_TRUE(s._BloomToggle->isOn()) << "an edit does not touch the mark";
    s.BloomEdit();
    EXPECT_EQ(store->getInt("Bloom"), 1);
    store->setInt("AntiAliasing", 7);
    s.AntiAliasingEdit();
    EXPECT_EQ(store->getInt("AntiAliasing"), 0) << "anything but 0 counts as on";

    // Going through the widget runs the edit each time: the option goes from 1 to 0 and back to 1
    // along with the mark.
    s._ChromaticAberrationToggle->setIsOn(false);
    EXPECT_FALSE(s._ChromaticAberrationToggle->graphic->enabled());
    s._ChromaticAberrationToggle->setIsOn(true);
    EXPECT_TRUE(s._ChromaticAberrationToggle->graphic->enabled());
    EXPECT_EQ(store->getInt("ChromaticAberration"), 1) << "the mark and the option stay in step";
}

TEST_F(Options, SliderEditsLabelTheStoredValue) {
    Settings& s = start("Menu");
    s.SensSlider->setValue(0.125f);
    // 0.125 is exact in binary, so this is a true tie, and the label rounds it up. Formatting that
    // sends ties to the even digit would show 0.12.
    EXPECT_EQ(s.SensViev->text, "0.13");
    s.FovSlider->setValue(90);
    EXPECT_EQ(s.FovViev->text, "90");
    s.EffectsVolumeSlider->setValue(0.333f);
    EXPECT_EQ(s.EffectsVolumeViev->text, "0.33");
}

TEST_F(Options, AFieldOfViewWithAFractionLeavesTheOptionUnchanged) {
    Settings& s = start("Menu");
    EventJournal journal;
    s.FovSlider->setValue(72.5f);
    // The option is an int, and 72.5 is neither rounded nor cut to fit: store, event and label all
    // stay as they were. The whole number 73 is then accepted.
    EXPECT_EQ(store->getInt("Fov"), 60);
    EXPECT_TRUE(journal.raised.empty());
    EXPECT_EQ(s.FovViev->text, "60");
    s.FovSlider->setValue(73);
    EXPECT_EQ(store->getInt("Fov"), 73);
}

TEST_F(Options, VolumesSetTheMixerInDecibels) {
    Settings& s = start("Menu");
    s.EffectsVolumeSlider->setValue(0.5f);
    EXPECT_NEAR(mixerDecibels("Effect"), -6.0206f, 1e-3f);
    s.EffectsVolumeSlider->setValue(1);
    EXPECT_EQ(mixerDecibels("Effect"), 0.0f);
    s.MusicVolumeSlider->setValue(0);
    // Zero has no finite logarithm, so the lowest volume has to map to the floor value instead of
    // the formula.
    EXPECT_EQ(mixerDecibels("Music"), engine::AudioMixerGroup::kMinDecibels) << "silence at the mixer's floor";
    EXPECT_EQ(store->getFloat("MusicVolume"), 0.0f);
    EXPECT_EQ(s.MusicVolumeViev->text, "0.00");
}

TEST_F(Options, EditsWithoutTheirWidgetChangeNothing) {
    // The references are cleared while the scene is being built, so the hub already starts without
    // these widgets.
    extraBuild = [](engine::Scene& scene) {
        auto* s = scene.findObjectOfType<Settings>(true);
        s->_ResolutionDropdown.reset();
        s->FovSlider.reset();
        s->SensSlider.reset();
        s->EffectsVolumeSlider.reset();
        s->_BloomToggle.reset();
    };
    EventJournal journal;
    Settings& s = start("Menu");
    EXPECT_EQ(lastResolution(), std::make_pair(1600, 720)) << "applied without the dropdown";
    // The start-up events are dropped, leaving the journal to show what the four direct edits
    // raise.
    journal.raised.clear();
    s.ResolutionEdit();
    s.FovEdit();
    s.SensitivityEdit();
    s.EffectsVolumeEdit();
    EXPECT_TRUE(journal.raised.empty());
    EXPECT_EQ(store->getFloat("MouseSens"), 0.5f);
}

TEST_F(Options, SpeedrunHidesTheRestartButtons) {
    // The second mode shows that the buttons do appear otherwise, so a scene that held them hidden
    // from the outset would fail.
    for (const char* mode : {"Speedrun", "Workshop"}) {
        SCOPED_TRACE(mode);
        store->setString("GameMode", mode);
        Settings& s = start("Play");
        bool shown = std::string(mode) != "Speedrun";
        EXPECT_EQ(s.SettingsRestart->activeSelf(), shown);
        EXPECT_EQ(s.restartFinish->activeSelf(), shown);
    }
}

TEST_F(Options, EventsStartWithOneEmptyHandlerAndUpdateDateRaisesOnce) {
    // The sizes are read before a journal exists, since its handlers would add to the counts.
    // Raising each event once shows that the lone handler can be called with no hub loaded.
    for (const engine::Event<>* event :
         {&Settings::_Bloom, &Settings::_Resolution, &Settings::_AntiAliasing, &Settings::_ChromaticAberration,
          &Settings::_Sensitivity, &Settings::_Fov, &Settings::_TimerMiliSecond, &Settings::_TactRate,
          &Settings::_UpdatePlayerDate}) {
        EXPECT_EQ(event->size(), 1u);
        event->raise();
    }
    EventJournal journal;
    Settings::UpdateDate();
    EXPECT_EQ(journal.raised, std::vector<std::string>{"_UpdatePlayerDate"});
}

TEST_F(Options, TheHubThatWokeLastIsTheSingletonUntilItIsDestroyed) {
    Settings& menu = start("Menu");
    EXPECT_EQ(Settings::settings.get(), &menu);
    // The hub in the new scene takes over the static reference. The menu reference above is not
    // used past this point.
    load("Play");
    ASSERT_TRUE(Settings::settings);
    EXPECT_EQ(Settings::settings->gameObject().scene().name(), "Play");
    h.runtime().destroy(&Settings::settings->gameObject());
    // No frame is run in between: the reference reads as empty as soon as the hub's object is
    // destroyed.
    EXPECT_FALSE(Settings::settings);
}

}  // namespace
}  // namespace playtest
