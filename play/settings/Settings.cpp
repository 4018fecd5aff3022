/*
 * Moves option values between the preference store and the panel's widgets. Start operations read
 * the store; edit operations write it and then raise the option's event or set its mixer, where it
 * has one. The events carry no value, so the write comes first for a listener that reads the
 * store. Edits are subscribed in awake, before start fills the widgets, so a slider that notifies
 * can already run its edit. Scene switches share asyncOperation: SwitchToScene fills it, update
 * draws its progress, and a pending load blocks the next.
 */
#include "play/settings/Settings.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtil.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/text/FixedText.h"
#include "engine/text/NumberText.h"
#include "frontend/backend/BackendRequest.h"
#include "frontend/backend/Endpoints.h"
#include "frontend/backend/ErrorReport.h"
#include "level/map/MapBuildSave.h"
#include "level/options/OptionDefaults.h"
#include "play/settings/OptionKeys.h"
#include "play/settings/PlayedPack.h"

namespace play {
namespace {

constexpr float kPlayClockPeriod = 0.016f;
constexpr float kGateClockPeriod = 0.1f;
constexpr int kTargetFrameRate = 120;
constexpr int kResolutionEntries = 5;

engine::prefs::PreferenceStore& store() { return engine::prefs::Preferences::store(); }

std::string twoPlaces(float value) { return engine::text::fixedText(value, 2); }

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void setLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// Flips a 0/1 option: 1 when it was 0, else 0.
void flip(std::string_view key) { store().setInt(key, store().getInt(key) == 0 ? 1 : 0); }

// Sets the mark without notifying because the toggle edits flip the stored int instead of copying
// the toggle's state: a notified start would invert the option it has just read.
void startToggle(const engine::Ref<engine::Toggle>& toggle, std::string_view key) {
    if (toggle) toggle->setIsOnWithoutNotify(store().getInt(key) != 0);
}

// Pushes a stored float into its slider (notifying, so a value other than the scene's runs the slider's edit) and
// labels it "0.00".
void startFloatSlider(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Text>& label,
                      std::string_view key) {
    float stored = store().getFloat(key);
    if (slider) slider->setValue(stored);
    setLabel(label, twoPlaces(stored));
}

void editVolume(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Text>& label, std::string_view key,
                const std::shared_ptr<engine::AudioMixerGroup>& group, std::string_view parameter) {
    if (!slider) return;
    float volume = slider->value();
    // The store keeps the slider's linear value and only the mixer receives decibels: 1 becomes 0
    // dB, 0.5 about -6 dB.
    store().setFloat(key, volume);
    // Volume 0 asks for minus infinity decibels; the mixer's floor stands in for it.
    if (group) group->audioMixer().setFloat(parameter, engine::AudioMixer::volumeToDecibels(volume));
    setLabel(label, twoPlaces(store().getFloat(key)));
}

// Resolution entry i divides the stored size by 1 + 0.25 i (1, 1.25, 1.5, 1.75, 2).
float divisor(int entry) { return static_cast<float>(entry) * 0.25f + 1.0f; }

// The stored size divided, in single precision (halving is exact, so entry 4 is the size times 0.5).
float divided(std::string_view key, int entry) { return static_cast<float>(store().getInt(key)) / divisor(entry); }

// "W x H", each rounded to the nearest whole number, halves to even.
std::string resolutionEntry(int entry) {
    // With 1920 and 1080 stored, entry 3 divides both by 1.75 and reads "1097 x 617".
    return engine::text::wholeText(divided(options::ResolutionWidth, entry)) + " x " +
           engine::text::wholeText(divided(options::ResolutionHeight, entry));
}

// Truncated toward zero; a size beyond the int range saturates, and the screen refuses what is not positive.
int truncated(float value) { return engine::math::roundToInt(std::trunc(value)); }

}  // namespace

engine::Ref<Settings> Settings::settings;

void Settings::awake() {
    setLabel(VersionViev, frontend::ErrorReport::applicationVersion());
    settings = this;
    // The lambda captures nothing and reads the static on each call, so a lookup through
    // level::SettingsHub follows the hub that woke last, not necessarily this one.
    findWith([]() -> SettingsHub* { return settings.get(); });
    bindWidgets();
}

void Settings::start() {
    if (store().getString("GameMode") == "Speedrun") {
        show(SettingsRestart, false);
        show(restartFinish, false);
    }
    if (runtime().activeScene().name() == "Play") {
        invokeRepeating(
            "TimerGlobalMiliSecond", [this] { TimerGlobalMiliSecond(); }, kPlayClockPeriod, kPlayClockPeriod);
        invokeRepeating(
            "TactRateUpdate", [this] { TactRateUpdate(); }, kGateClockPeriod, kGateClockPeriod);
    }
    ResolutionStart();
    BloomStart();
    AntiAliasingStart();
    ChromaticAberrationStart();
    SensitivityStart();
    FovStart();
    EffectsVolumeStart();
    MusicVolumeStart();
    DownloadAudioDialogStart();
    engine::Screen::setTargetFrameRate(kTargetFrameRate);
}

void Settings::update() {
    if (!asyncOperation) return;
    float progress = asyncOperation->progress();
    // Progress is a fraction: 0.456 fills that part of the bar and reads "46%".
    if (ImageFillAmount) ImageFillAmount->setFillAmount(progress);
    setLabel(FillAmountProsent, engine::text::wholeText(progress * 100.0f) + "%");
}

void Settings::onDestroy() { unbindWidgets(); }

// The handlers drop the value the event passes: toggle edits flip the store, slider and dropdown
// edits read the widget. The last argument names this hub as owner, by which unbindWidgets finds
// the subscriptions again, so a widget bound here has to be listed there too.
void Settings::bindWidgets() {
    auto onToggle = [this](const engine::Ref<engine::Toggle>& toggle, void (Settings::*edit)()) {
        if (toggle) toggle->onValueChanged.subscribe([this, edit](bool) { (this->*edit)(); }, this);
    };
    auto onSlider = [this](const engine::Ref<engine::Slider>& slider, void (Settings::*edit)()) {
        if (slider) slider->onValueChanged.subscribe([this, edit](float) { (this->*edit)(); }, this);
    };
    onToggle(_BloomToggle, &Settings::BloomEdit);
    onToggle(_AntiAliasingToggle, &Settings::AntiAliasingEdit);
    onToggle(_ChromaticAberrationToggle, &Settings::ChromaticAberrationEdit);
    onToggle(_DownloadAudioDialogToggle, &Settings::DownloadAudioDialogEdit);
    onSlider(SensSlider, &Settings::SensitivityEdit);
    onSlider(FovSlider, &Settings::FovEdit);
    onSlider(EffectsVolumeSlider, &Settings::EffectsVolumeEdit);
    onSlider(MusicVolumeSlider, &Settings::MusicVolumeEdit);
    if (_ResolutionDropdown) _ResolutionDropdown->onValueChanged.subscribe([this](int) { ResolutionEdit(); }, this);
}

// Each handler captures this hub and would call into a dead object if its widget outlived it. A
// widget that is already gone reads as absent and is passed over.
void Settings::unbindWidgets() {
    for (const auto* toggle :
         {&_BloomToggle, &_AntiAliasingToggle, &_ChromaticAberrationToggle, &_DownloadAudioDialogToggle})
        if (*toggle) (*toggle)->onValueChanged.unsubscribeOwner(this);
    for (const auto* slider : {&SensSlider, &FovSlider, &EffectsVolumeSlider, &MusicVolumeSlider})
        if (*slider) (*slider)->onValueChanged.unsubscribeOwner(this);
    if (_ResolutionDropdown) _ResolutionDropdown->onValueChanged.unsubscribeOwner(this);
}

void Settings::writeDefaults() { level::options::writeDefaults(); }

void Settings::ResolutionStart() {
    if (_ResolutionDropdown) {
        std::vector<std::string> entries;
        for (int i = 0; i < kResolutionEntries; ++i) entries.push_back(resolutionEntry(i));
        _ResolutionDropdown->clearOptions();
        _ResolutionDropdown->addOptions(entries);
        // Selected last, because the index refers to the entries just added, and without
        // notifying, because the call below applies the size anyway.
        _ResolutionDropdown->setValueWithoutNotify(store().getInt(options::ResolutionTarget));
    }
    // Outside the check, so a scene without the dropdown still takes the stored size.
    ResolutionApply();
}

void Settings::ResolutionEdit() {
    if (!_ResolutionDropdown) return;
    int chosen = _ResolutionDropdown->value();
    if (chosen == store().getInt(options::ResolutionTarget)) return;
    store().setInt(options::ResolutionTarget, chosen);
    // Raised between storing and applying: the new entry is already in the store, but the screen
    // has not been set to it yet.
    _Resolution.raise();
    ResolutionApply();
}

void Settings::ResolutionApply() {
    int target = store().getInt(options::ResolutionTarget);
    // Entries are listed rounded but applied truncated, so the two can differ by one: a stored
    // width of 1366 with target 2 is 910.67, listed as 911 and set as 910.
    engine::Screen::setResolution(truncated(divided(options::ResolutionWidth, target)),
                                  truncated(divided(options::ResolutionHeight, target)), true);
}

void Settings::BloomStart() {
    startToggle(_BloomToggle, options::Bloom);
    // Raised at start as well as on edits, so listeners can take up the stored option before the
    // player touches the panel.
    _Bloom.raise();
}

// Toggle and store agree only while each change event stands for exactly one flip; calling this
// without a change of the toggle would set them apart.
void Settings::BloomEdit() {
    flip(options::Bloom);
    _Bloom.raise();
}

void Settings::AntiAliasingStart() {
    startToggle(_AntiAliasingToggle, options::AntiAliasing);
    _AntiAliasing.raise();
}

void Settings::AntiAliasingEdit() {
    flip(options::AntiAliasing);
    _AntiAliasing.raise();
}

void Settings::ChromaticAberrationStart() {
    startToggle(_ChromaticAberrationToggle, options::ChromaticAberration);
    _ChromaticAberration.raise();
}

void Settings::ChromaticAberrationEdit() {
    flip(options::ChromaticAberration);
    _ChromaticAberration.raise();
}

void Settings::DownloadAudioDialogStart() { startToggle(_DownloadAudioDialogToggle, options::DownloadAudioDialog); }

void Settings::DownloadAudioDialogEdit() { flip(options::DownloadAudioDialog); }

void Settings::SensitivityStart() { startFloatSlider(SensSlider, SensViev, options::MouseSens); }

void Settings::SensitivityEdit() {
    if (!SensSlider) return;
    store().setFloat(options::MouseSens, SensSlider->value());
    _Sensitivity.raise();
    setLabel(SensViev, twoPlaces(store().getFloat(options::MouseSens)));
}

void Settings::FovStart() {
    int stored = store().getInt(options::Fov);
    if (FovSlider) FovSlider->setValue(static_cast<float>(stored));
    setLabel(FovViev, engine::text::intText(stored));
}

void Settings::FovEdit() {
    if (!FovSlider) return;
    // The slider's value as decimal text, read as an int: a value with a fraction is no int and changes nothing.
    std::optional<std::int32_t> fov = engine::text::parseInt(engine::text::floatText(FovSlider->value()));
    // A slider at 75 gives "75" and is stored; at 75.5 the text does not parse, and the store, the
    // event and the label are all left alone.
    if (!fov) return;
    store().setInt(options::Fov, *fov);
    _Fov.raise();
    setLabel(FovViev, engine::text::intText(store().getInt(options::Fov)));
}

// Nothing here sets the mixer directly: the stored volume reaches it through the slider's change
// event, which runs EffectsVolumeEdit.
void Settings::EffectsVolumeStart() {
    startFloatSlider(EffectsVolumeSlider, EffectsVolumeViev, options::EffectsVolume);
}

void Settings::EffectsVolumeEdit() {
    editVolume(EffectsVolumeSlider, EffectsVolumeViev, options::EffectsVolume, EffectsVolume, "Effect");
}

void Settings::MusicVolumeStart() { startFloatSlider(MusicVolumeSlider, MusicVolumeViev, options::MusicVolume); }

void Settings::MusicVolumeEdit() {
    editVolume(MusicVolumeSlider, MusicVolumeViev, options::MusicVolume, MusicVolume, "Music");
}

void Settings::SwitchToScene(const std::string& scene) {
    if (asyncOperation && !asyncOperation->isDone()) return;  // one load at a time
    showLoadingPage(true);
    // After the editor scene is gone its saver reads as absent, so only a switch from the editor saves.
    if (level::MapBuildSave* saver = level::MapBuildSave::mapBuildSave.get()) saver->saveFast();
    // Replaces the finished load of an earlier switch, if there was one; from here on the check at
    // the top turns further switches away until this load is done.
    asyncOperation = runtime().scenes().loadSceneAsync(scene);
}

void Settings::showLoadingPage(bool shown) { show(loadingUI, shown); }

void Settings::UpdateDate() { _UpdatePlayerDate.raise(); }

void Settings::RestartFinish() {
    // Written before the switch, so the slot is in place when the scene loads. The key is made
    // from another stored value: a MapKeyTarget of "abc" gives "abc|StartSlot".
    store().setInt(store().getString("MapKeyTarget") + "|StartSlot", 0);
    SwitchToScene("Play");
}

// Loading is shown here but hidden in LoadMapsData, on both of its ways out; a further exit added
// there has to hide it as well.
void Settings::GradeCalculator(const std::string& AddGrade) {
    show(Loading, true);
    startCoroutine(LoadMapsData(AddGrade));
}

// Takes the grade by value because the coroutine outlives the call that started it: a reference
// could dangle while the request is awaited.
engine::Coroutine Settings::LoadMapsData(std::string AddGrade) {
    // Copied once, before the wait, so the marker written after the reply carries the same id and
    // Time as the pack that was graded, even if the loader has gone by then.
    std::optional<PlayedPack> pack = PlayedPack::current();
    if (!pack) {
        engine::Log::error("MapGrade: no pack is being played");
        show(Loading, false);
        show(FinishLike, false);
        co_return;
    }
    frontend::BackendRequest request(*this, frontend::endpoints::MapGrade, {pack->id, AddGrade});
    co_await request;
    show(Loading, false);
    show(FinishLike, false);
    // The marker by which the finish screen stops offering the grade for this version of the pack.
    if (request.replied()) store().setInt(engine::text::intText(pack->id) + "|" + engine::text::intText(pack->Time), 1);
}

void Settings::TimerGlobalMiliSecond() { _TimerMiliSecond.raise(); }

void Settings::TactRateUpdate() { _TactRate.raise(); }

}  // namespace play
