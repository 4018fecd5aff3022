#pragma once
// The game's one preference store. The app (or a test) installs it on its runtime; from then on its writes are
// committed together at the end of every frame, at pause and at quit.

#include <memory>

#include "engine/core/FrameSystem.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
class Runtime;
}

namespace engine::prefs {

class Preferences {
public:
    // Makes `store` the game's store and commits it from this runtime's frame loop. Replaces any earlier store
    // (which commits what it still holds when it goes).
    static void install(Runtime& runtime, std::unique_ptr<PreferenceStore> store);
    // The same, handing back the installed store (a test's in-memory one, say).
    template <class Store>
    static Store& install(Runtime& runtime, std::unique_ptr<Store> store) {
        Store& installed = *store;
        install(runtime, std::unique_ptr<PreferenceStore>(std::move(store)));
        return installed;
    }
    // The installed store. Before install, an in-memory store, so nothing crashes and nothing is kept.
    static PreferenceStore& store();
};

// Commits the installed store at the frame's end, at pause and at quit.
class PreferenceCommitSystem final : public FrameSystem {
public:
    void frameEnd(Runtime&) override;
    void applicationPause(Runtime&, bool paused) override;
    void applicationQuit(Runtime&) override;
};

}  // namespace engine::prefs
