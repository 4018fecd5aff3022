/*
 * Keeps one store for the whole process and commits it through a frame system, which looks the
 * store up at each call and so follows a later install.
 */
#include "engine/prefs/Preferences.h"

#include "engine/core/Runtime.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine::prefs {
namespace {

std::unique_ptr<PreferenceStore>& installed() {
    static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    return store;
}

}  // namespace

void Preferences::install(Runtime& runtime, std::unique_ptr<PreferenceStore> store) {
    // The assignment destroys the earlier store, so references obtained from store() before this
    // must not be used afterwards.
    installed() = std::move(store);
    runtime.system<PreferenceCommitSystem>();
}

PreferenceStore& Preferences::store() { return *installed(); }

void PreferenceCommitSystem::frameEnd(Runtime&) { Preferences::store().commit(); }

void PreferenceCommitSystem::applicationPause(Runtime&, bool paused) {
    if (paused) Preferences::store().commit();
}

void PreferenceCommitSystem::applicationQuit(Runtime&) { Preferences::store().commit(); }

}  // namespace engine::prefs
