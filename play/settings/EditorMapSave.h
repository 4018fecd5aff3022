#pragma once
// The editor's open map as the settings hub saves it before a scene switch. The editor depends on play, so the
// hub cannot name the editor's saver: the saver installs its fast save here when it wakes, and the hook counts
// only while that saver lives (after the editor scene is gone a switch saves nothing).

#include <functional>

#include "engine/core/Behaviour.h"

namespace play {

class EditorMapSave {
public:
    // Installs the saver's fast save (map record, dialogue record and start/exit flag); replaces an earlier one.
    static void install(engine::Behaviour& saver, std::function<void()> saveFast);
    // Saves the open map through the live saver; false, saving nothing, when no saver lives.
    static bool saveFast();
};

}  // namespace play
