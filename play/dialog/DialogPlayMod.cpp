/*
 * Reacts to its signal sources by copying the matching dialogue records, once, onto the end of the
 * subtitle player's queue, which types them later at its own pace.
 */
#include "play/dialog/DialogPlayMod.h"

#include "engine/prefs/Preferences.h"
#include "play/dialog/SubTitr.h"
#include "play/level/PlayMapBuild.h"
#include "play/settings/OptionKeys.h"

namespace play {

void DialogPlayMod::OutputEvent() {
    // A trigger without sources never plays.
    if (activatedDialog || !anySourceOn()) return;
    // Set before the loader and the player are looked up, so a trigger that finds either absent
    // stays spent.
    activatedDialog = true;
    PlayMapBuild* loader = PlayMapBuild::playMapBuild.get();
    SubTitr* player = SubTitr::subTitr.get();
    if (!loader || !player) return;
    const bool voiced = engine::prefs::Preferences::store().getInt(options::DownloadAudioDialog) != 0;
    const std::vector<level::DialogJsonData>& lines = loader->SavingDialogs.DialogPackData;
    for (std::int32_t id : Dialogs) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].ID != id) continue;
            SubTitr::Materials line{lines[i].DialogName, lines[i].DialogText, lines[i].IDGolos, {}};
            // Clips are matched to lines by index, and the bound check leaves a line without a
            // clip slot silent.
            if (voiced && lines[i].AudioDownliad && i < loader->Clips.size()) line.clip = loader->Clips[i];
            player->saveAllDialog.push_back(std::move(line));
            break;
        }
    }
}

}  // namespace play
