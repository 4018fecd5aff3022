/*
 * Forwards the player's entry to PlayMapBuild::Finish, which ignores further calls once its
 * finished_ flag is set.
 */
#include "play/level/FinishTrigger.h"

#include "engine/core/GameObject.h"
#include "play/level/PlayMapBuild.h"

namespace play {

void FinishTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (PlayMapBuild* loader = PlayMapBuild::playMapBuild.get()) loader->Finish();
}

}  // namespace play
