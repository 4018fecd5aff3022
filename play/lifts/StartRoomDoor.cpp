/*
 * Moves the door from two flags, AktivImput and AktivTrigger, combined in Shek; input and presence
 * each update one flag and call Shek only while the other is true, because otherwise the outcome
 * is shut either way.
 */
#include "play/lifts/StartRoomDoor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace play {

void StartRoomDoor::awake() {
    if (activDoorImput) {
        SlidingDoor::awake();
        return;
    }
    takeAudioSource();
    AktivImput = true;
}

void StartRoomDoor::input(bool allows) {
    AktivImput = allows;
    if (AktivTrigger) Shek();
}

void StartRoomDoor::presence(const engine::Collider& other, bool inside) {
    if (!other.gameObject().compareTag("Player")) return;
    AktivTrigger = inside;
    if (AktivImput) Shek();
}

void StartRoomDoor::onTriggerEnter(engine::Collider& other) { presence(other, true); }

void StartRoomDoor::onTriggerExit(engine::Collider& other) { presence(other, false); }

void StartRoomDoor::Shek() { slide(AktivImput && AktivTrigger); }

}  // namespace play
