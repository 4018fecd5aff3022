/*
 * Builds the settings hub in code for the tests, so that they need no scene files. SetUp installs
 * an in-memory option store and the mixer groups, writes the defaults, and registers three scenes
 * that share one builder. Loading a scene runs that builder, then the test's own extraBuild if
 * there is one, and start adds a first frame before handing out the hub. EventJournal listens to
 * the hub's static events and keeps their names in the order raised.
 */
#include "HubFixture.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/backend/ErrorReport.h"

namespace playtest {
namespace {

using play::Settings;

// Creates the object in the parent's own scene, so a whole tree stays in the scene being built.
engine::GameObject& child(engine::GameObject& parent, const std::string& name) {
    return parent.scene().createObject(name, &parent.transform());
}

engine::Toggle* toggle(engine::GameObject& panel, const std::string& name) {
    engine::GameObject& object = child(panel, name);
    auto& widget = object.addComponent<engine::Toggle>();
    // The checkmark is a child image, giving the toggle a graphic to show or hide with its state.
    widget.graphic = &child(object, "Checkmark").addComponent<engine::Image>();
    return &widget;
}

engine::Slider* slider(engine::GameObject& panel, const std::string& name, float min, float max, float value,
                       bool whole = false) {
    auto& widget = child(panel, name).addComponent<engine::Slider>();
    // The limits go in before the value, so that a start value such as 60 meets its range of 40 to
    // 110 and not the widget's initial one. It is set without notifying, as building a scene is
    // not a choice by the player.
    widget.setMinValue(min);
    widget.setMaxValue(max);
    widget.setWholeNumbers(whole);
    widget.setValueWithoutNotify(value);
    return &widget;
}

engine::Text* label(engine::GameObject& panel, const std::string& name) {
    return &child(panel, name).addComponent<engine::Text>();
}

// Only the object itself is switched off; children added to it later keep their own active state
// and appear together with it.
engine::GameObject* hidden(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = child(parent, name);
    object.setActive(false);
    return &object;
}

// The hub with its panel; the slider values are the scene's, equal to the option defaults.
void buildHub(engine::Scene& scene, engine::AudioMixer& mixer) {
    engine::GameObject& root = scene.createObject("Settings");
    // The component is added first and its fields are filled afterwards, so the widgets are all in
    // place only when this function returns.
    auto& hub = root.addComponent<Settings>();
    engine::GameObject& panel = child(root, "Panel");
    hub.VersionViev = label(panel, "Version");
    hub._BloomToggle = toggle(panel, "Bloom");
    hub._ResolutionDropdown = &child(panel, "Resolution").addComponent<engine::Dropdown>();
    hub._AntiAliasingToggle = toggle(panel, "AntiAliasing");
    hub._ChromaticAberrationToggle = toggle(panel, "ChromaticAberration");
    hub.SensSlider = slider(panel, "Sens", 0.01f, 1, 0.5f);
    hub.SensViev = label(panel, "SensViev");
    hub.FovSlider = slider(panel, "Fov", 40, 110, 60);
    hub.FovViev = label(panel, "FovViev");
    hub.EffectsVolumeSlider = slider(panel, "Effects", 0, 1, 1);
    hub.EffectsVolumeViev = label(panel, "EffectsViev");
    // Looks the group up by name, so SetUp must have added it to the mixer before a scene is
    // loaded.
    hub.EffectsVolume = mixer.findGroup("EffectsVolume");
    hub.MusicVolumeSlider = slider(panel, "Music", 0, 1, 1);
    hub.MusicVolumeViev = label(panel, "MusicViev");
    hub.MusicVolume = mixer.findGroup("MusicVolume");
    hub._DownloadAudioDialogToggle = toggle(panel, "DownloadAudioDialog");
    hub.SettingsRestart = &child(panel, "Restart");

    engine::GameObject* loading = hidden(root, "LoadingUI");
    hub.loadingUI = loading;
    hub.ImageFillAmount = &child(*loading, "Bar").addComponent<engine::Image>();
    hub.FillAmountProsent = label(*loading, "Percent");

    engine::GameObject* finish = hidden(root, "FinishUI");
    hub.FinishUI = finish;
    hub.FinishLike = &child(*finish, "Like");
    hub.restartFinish = &child(*finish, "Restart");
    hub.FinishTimerSpeedrun = label(*finish, "Time");
    // Hidden in its own right, inside a hidden parent: showing the finish screen brings up the
    // other parts but not this busy indicator.
    hub.Loading = hidden(*finish, "Loading");
}

}  // namespace

EventJournal::EventJournal() {
    // Makes one handler per event that appends the given name. Keeping the bare pointer is enough,
    // because the names are string literals. The journal is passed as owner so that its handlers
    // can be removed together.
    auto note = [this](const char* name) { return [this, name] { raised.push_back(name); }; };
    Settings::_Bloom.subscribe(note("_Bloom"), this);
    Settings::_Resolution.subscribe(note("_Resolution"), this);
    Settings::_AntiAliasing.subscribe(note("_AntiAliasing"), this);
    Settings::_ChromaticAberration.subscribe(note("_ChromaticAberration"), this);
    Settings::_Sensitivity.subscribe(note("_Sensitivity"), this);
    Settings::_Fov.subscribe(note("_Fov"), this);
    Settings::_TimerMiliSecond.subscribe(note("_TimerMiliSecond"), this);
    Settings::_TactRate.subscribe(note("_TactRate"), this);
    Settings::_UpdatePlayerDate.subscribe(note("_UpdatePlayerDate"), this);
}

EventJournal::~EventJournal() {
    // The events are static and outlive the journal, and the handlers hold its address, so each
    // must be dropped here. An event added to the constructor has to be added to this list as
    // well.
    for (engine::Event<>* event : {&Settings::_Bloom, &Settings::_Resolution, &Settings::_AntiAliasing,
                                   &Settings::_ChromaticAberration, &Settings::_Sensitivity, &Settings::_Fov,
                                   &Settings::_TimerMiliSecond, &Settings::_TactRate, &Settings::_UpdatePlayerDate})
        event->unsubscribeOwner(this);
}

int EventJournal::count(const std::string& name) const {
    return static_cast<int>(std::count(raised.begin(), raised.end(), name));
}

void HubFixture::SetUp() {
    auto memory = std::make_unique<engine::prefs::MemoryPreferenceStore>();
    store = memory.get();
    engine::prefs::Preferences::install(h.runtime(), std::move(memory));
    frontend::ErrorReport::setApplicationVersion("12");
    // The exposed parameter and its group have different names: mixerDecibels takes "Effect" or
    // "Music", while the hub is bound to the groups.
    mixer->exposeVolume("Effect", mixer->addGroup("EffectsVolume"));
    mixer->exposeVolume("Music", mixer->addGroup("MusicVolume"));
    screen().setResolution(2400, 1080, true);
    // Needs the store installed above, as the defaults are written through the preferences.
    Settings::writeDefaults();
    for (const char* name : {"Menu", "Building", "Play"})
        h.runtime().scenes().registerScene(name, [this](engine::Scene& scene) {
            buildHub(scene, *mixer);
            // Read when the scene is loaded, not when it is registered, so a test may set or clear
            // it after SetUp.
            if (extraBuild) extraBuild(scene);
            return true;
        });
}

void HubFixture::TearDown() { frontend::ErrorReport::setApplicationVersion(""); }

void HubFixture::load(const std::string& scene) { h.runtime().scenes().loadScene(scene); }

// The step gives the new scene its first frame before the hub is returned; load alone does not.
Settings& HubFixture::start(const std::string& scene) {
    load(scene);
    h.step();
    return hub();
}

std::pair<int, int> HubFixture::lastResolution() {
    const auto& requests = screen().resolutionRequests();
    // With no request recorded the result is 0 by 0, which no real request would ask for.
    if (requests.empty()) return {0, 0};
    return {requests.back().width, requests.back().height};
}

float HubFixture::mixerDecibels(const std::string& parameter) {
    // This 0 is what comes back if getFloat writes nothing. As 0 dB is also full volume, a
    // mistyped parameter name can look like an unattenuated group.
    float value = 0;
    mixer->getFloat(parameter, value);
    return value;
}

}  // namespace playtest
