/*
 * Sets a starting value for each option key in the game's store, replacing any value already held
 * under that key.
 */
#include "level/options/OptionDefaults.h"

#include "engine/prefs/Preferences.h"
#include "engine/render/Screen.h"
#include "level/options/OptionKeys.h"

namespace level::options {

void writeDefaults() {
    engine::prefs::PreferenceStore& s = engine::prefs::Preferences::store();
    s.setInt(ResolutionWidth, engine::Screen::width());
    s.setInt(ResolutionHeight, engine::Screen::height());
    // An index, not the divisor itself: 2 stands for 1 + 0.25 * 2 = 1.5.
    s.setInt(ResolutionTarget, 2);
    s.setInt(AntiAliasing, 1);
    s.setInt(ChromaticAberration, 1);
    s.setFloat(MouseSens, 0.5f);
    s.setInt(Fov, 60);
    s.setInt(Bloom, 1);
    s.setFloat(BloomSoftKnee, 0.17f);
    s.setFloat(BloomRadius, 3.6f);
    s.setFloat(BloomIntensity, 1.0f);
    s.setFloat(EffectsVolume, 1.0f);
    s.setFloat(MusicVolume, 1.0f);
    s.setInt(DownloadAudioDialog, 1);
}

}  // namespace level::options
