/*
 * Keeps one hook for the whole program; saveFast tests live() first because calling an empty
 * std::function throws.
 */
#include "play/settings/EditorMapSave.h"

#include "play/settings/BehaviourHook.h"

namespace play {
namespace {

BehaviourHook<void>& hook() {
    static BehaviourHook<void> saver;
    return saver;
}

}  // namespace

void EditorMapSave::install(engine::Behaviour& saver, std::function<void()> saveFast) {
    hook().install(saver, std::move(saveFast));
}

bool EditorMapSave::saveFast() {
    if (!hook().live()) return false;
    hook()();
    return true;
}

}  // namespace play
