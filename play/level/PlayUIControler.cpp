/*
 * Reads the stored GameMode once at start, so a later change leaves the button as it is.
 */
#include "play/level/PlayUIControler.h"

#include "engine/prefs/Preferences.h"

namespace play {

void PlayUIControler::start() {
    if (buttonSwitchToEditor)
        buttonSwitchToEditor->setActive(engine::prefs::Preferences::store().getString("GameMode") == "Building");
}

}  // namespace play
