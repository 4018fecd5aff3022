#pragma once
// The dialogue trigger: the first time one of its sources is on, it queues its lines from the map's dialogue record
// for the subtitle player, with their voices when downloaded and the player allows them. It plays once per level.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "level/mechanisms/ObjDataSave.h"
#include "play/mechanisms/SourceListener.h"

namespace play {

class DialogPlayMod : public engine::Behaviour {
public:
    bool activatedDialog = false;  // the lines were queued
    std::vector<std::int32_t> Dialogs;  // dialogue line ids, set by the loader
    std::vector<engine::AudioClipRef> AudioClipDialogs;  // one empty entry per id
    engine::Ref<level::ObjDataSave> ObjDataSave;  // found on wake

    ENGINE_REFLECT(DialogPlayMod, activatedDialog)

    // Takes the object data and joins the loader's eventSignature.
    void awake() override;
    void onDestroy() override;

    // Joins the change event of every source of the trigger.
    void EventSignature();
    // Queues the lines once, when some source is on: each id's first entry in the loader's dialogue record, in the
    // order of Dialogs (ids without an entry are skipped), voiced when its clip is downloaded and the preference
    // "DownloadAudioDialog" is not 0.
    void OutputEvent();

private:
    engine::Event<>::Handle signature_ = 0;
    SourceListener sources_;
};

}  // namespace play
