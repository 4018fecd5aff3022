#pragma once
// The dialogue trigger: the first time one of its sources is on, it queues its lines from the map's dialogue record
// for the subtitle player, with their voices when downloaded and the player allows them. It plays once per level.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Reflect.h"
#include "play/mechanisms/SignalMechanism.h"

namespace play {

class DialogPlayMod : public SignalMechanism {
public:
    bool activatedDialog = false;                        // the lines were queued
    std::vector<std::int32_t> Dialogs;                   // dialogue line ids, set by the loader
    std::vector<engine::AudioClipRef> AudioClipDialogs;  // one empty entry per id

    ENGINE_REFLECT(DialogPlayMod, activatedDialog)

    // Queues the lines once, when some source is on: each id's first entry in the loader's dialogue record, in the
    // order of Dialogs (ids without an entry are skipped), voiced when its clip is downloaded and the preference
    // "DownloadAudioDialog" is not 0.
    void OutputEvent() override;
};

}  // namespace play
