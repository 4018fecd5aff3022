#pragma once
// Whether a local pack may be published: it has maps, one of them changed since the last publish, and every map
// has a start and an exit.

#include <cstdint>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "frontend/PackMapList.h"

namespace frontend {

struct PublishCheck {
    enum class Verdict { NoMaps, NoChange, NoStartOrExit, Ready };
    Verdict verdict = Verdict::Ready;
    std::string mapName;  // NoStartOrExit: the first map without them

    static constexpr const char* kNoMapsText = "There are no maps in this map pack";
    static constexpr const char* kNoStartOrExitText = "There is no Start or Exit on the map";  // then the map's name

    // The checks in order, each on the pack's stored map list: no maps, then no map changed (its record or dialogue
    // record differs from the copy last published), then the first map whose start-and-exit flag is not set.
    static PublishCheck of(const engine::prefs::PreferenceStore& store, std::int32_t slot, const SaveDataSlot& maps);
    // The error page's text of the NoMaps and NoStartOrExit verdicts, in the language chosen.
    std::string errorText() const;
};

}  // namespace frontend
