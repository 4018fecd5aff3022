#pragma once
// The hub of options, broadcasts and scene changes. One lives in each of the scenes "Menu", "Building" and "Play";
// the one that woke last is `Settings::settings`. It pushes the stored options into the settings panel when its
// scene starts and stores what the player edits there, raises the static events through which options, the two
// play clocks and player-record updates reach every subsystem, switches scenes behind the loading panel (saving an
// open editor map first) and answers the finish screen of scene "Play".
//
// Scene start, once every object of the scene has woken (so listeners that subscribe on wake hear it): in game mode
// "Speedrun" the restart buttons are hidden; in scene "Play" the play clocks start; the nine start operations push
// the options into their widgets (resolution, bloom, anti-aliasing, chromatic aberration, sensitivity, field of
// view, effects volume, music volume, voice download); the target frame rate becomes 120.
//
// The panel's widgets call the edit operations through their change events, which the hub subscribes to when it
// wakes. A toggle's mark is the toggle's graphic: the start operation sets the toggle without notifying, and the
// toggle keeps its mark in step with each later flip.

#include <memory>
#include <string>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "level/map/SettingsHub.h"
#include "level/settings/SettingsEvents.h"

namespace play {

// The editor's saver reaches the hub through level::SettingsHub (its loading page and the scene switch), which
// finds it as `settings`. Its static events are level::SettingsEvents, so that the editor hears them too.
class Settings : public level::SettingsHub, public level::SettingsEvents {
public:
    // The hub that woke last; absent once it is destroyed.
    static engine::Ref<Settings> settings;

    // Scene fields.
    engine::Ref<engine::GameObject> FinishUI;         // the finish screen of scene "Play"
    engine::Ref<engine::GameObject> FinishLike;       // the grading offer on it
    engine::Ref<engine::GameObject> restartFinish;    // its restart button
    engine::Ref<engine::GameObject> SettingsRestart;  // the settings panel's restart button
    engine::Ref<engine::Text> FinishTimerSpeedrun;    // the speed-run time on the finish screen
    engine::Ref<engine::GameObject> Loading;          // busy while the grade is posted
    engine::Ref<engine::Text> VersionViev;            // optional: shows the application version
    engine::Ref<engine::Toggle> _BloomToggle;
    engine::Ref<engine::Dropdown> _ResolutionDropdown;
    engine::Ref<engine::Toggle> _AntiAliasingToggle;
    engine::Ref<engine::Toggle> _ChromaticAberrationToggle;
    engine::Ref<engine::Slider> SensSlider;
    engine::Ref<engine::Text> SensViev;
    engine::Ref<engine::Slider> FovSlider;
    engine::Ref<engine::Text> FovViev;
    engine::Ref<engine::GameObject> loadingUI;          // the loading panel of a scene change
    engine::Ref<engine::Image> ImageFillAmount;         // its progress bar
    engine::Ref<engine::Text> FillAmountProsent;        // its progress in percent
    std::shared_ptr<engine::SceneLoad> asyncOperation;  // the pending scene load; empty before the first switch
    engine::Ref<engine::Slider> EffectsVolumeSlider;
    engine::Ref<engine::Text> EffectsVolumeViev;
    std::shared_ptr<engine::AudioMixerGroup> EffectsVolume;  // its mixer exposes "Effect"
    engine::Ref<engine::Slider> MusicVolumeSlider;
    engine::Ref<engine::Text> MusicVolumeViev;
    std::shared_ptr<engine::AudioMixerGroup> MusicVolume;  // its mixer exposes "Music"
    engine::Ref<engine::Toggle> _DownloadAudioDialogToggle;

    ENGINE_REFLECT(Settings, FinishUI, FinishLike, restartFinish, SettingsRestart, FinishTimerSpeedrun, Loading,
                   VersionViev, _BloomToggle, _ResolutionDropdown, _AntiAliasingToggle, _ChromaticAberrationToggle,
                   SensSlider, SensViev, FovSlider, FovViev, loadingUI, ImageFillAmount, FillAmountProsent,
                   EffectsVolumeSlider, EffectsVolumeViev, EffectsVolume, MusicVolumeSlider, MusicVolumeViev,
                   MusicVolume, _DownloadAudioDialogToggle)

    // Shows the version, binds the panel's widgets to the edit operations and becomes `settings`.
    void awake() override;
    void start() override;
    // Shows the progress of a pending scene load.
    void update() override;
    void onDestroy() override;

    // Writes every option default into the game's store (level::options::writeDefaults, which the start-up scene
    // calls after wiping the store).
    static void writeDefaults();

    // Start operations push the stored option into its widget; edit operations store the widget's new value. An
    // absent widget is skipped (an edit without its widget changes nothing).
    // Five entries "W x H" of the stored size divided by 1, 1.25, 1.5, 1.75 and 2 (rounded, halves to even); selects
    // `ResolutionTarget`, then applies it.
    void ResolutionStart();
    // A newly chosen entry is stored, raises _Resolution and is applied; the entry already stored does nothing.
    void ResolutionEdit();
    // Sets the screen to the stored size divided by 1 + 0.25 `ResolutionTarget`, truncated, full screen.
    void ResolutionApply();
    // Toggle starts set the toggle to the stored int (on unless 0); edits flip the stored int between 0 and 1. Both
    // raise the option's event, except for the voice download, which has none.
    void BloomStart();
    void BloomEdit();
    void AntiAliasingStart();
    void AntiAliasingEdit();
    void ChromaticAberrationStart();
    void ChromaticAberrationEdit();
    void DownloadAudioDialogStart();
    void DownloadAudioDialogEdit();
    // Slider starts set the slider (notifying, so a value other than the scene's runs the edit) and the label.
    void SensitivityStart();
    // Stores the slider's value as `MouseSens`, raises _Sensitivity, labels it "0.00".
    void SensitivityEdit();
    void FovStart();
    // Stores the slider's whole value as `Fov` and raises _Fov; a value with a fraction leaves the option as it was.
    void FovEdit();
    void EffectsVolumeStart();
    // Stores the slider's value and sets the mixer's "Effect" to 20 log10 of it (silence at the mixer's floor).
    void EffectsVolumeEdit();
    void MusicVolumeStart();
    // The same for "Music".
    void MusicVolumeEdit();

    // Shows the loading panel, saves the map of a live editor saver and starts loading the scene; the old scene
    // goes when the load completes. While a load is pending a further switch is ignored, so only one load runs.
    void SwitchToScene(const std::string& scene) override;
    // Shows or hides `loadingUI` (the editor's save page).
    void showLoadingPage(bool shown) override;
    // Raises _UpdatePlayerDate once.
    static void UpdateDate();
    // Restarts the pack from its first map: stores 0 as the start slot of `MapKeyTarget` and switches to "Play".
    void RestartFinish();
    // Posts the grade of the pack being played (busy indicator meanwhile). The grading offer goes either way; a
    // reply marks the pack's version as graded.
    void GradeCalculator(const std::string& AddGrade);
    engine::Coroutine LoadMapsData(std::string AddGrade);

    // The play clocks' calls: each raises its event once.
    void TimerGlobalMiliSecond();
    void TactRateUpdate();

private:
    void bindWidgets();
    void unbindWidgets();
};

}  // namespace play
