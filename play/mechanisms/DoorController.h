#pragma once
// The sliding door of a wall cell: open while on, shut while off.

#include "play/mechanisms/SlidingDoor.h"

namespace play {

class DoorController : public SlidingDoor {
public:
    ENGINE_REFLECT_DERIVED(DoorController, SlidingDoor, ObjDataSave)

    // Opens (again: the sound replays, nothing moves further).
    void Aktiv() override { slide(true); }
    // Shuts.
    void DeAktiv() override { slide(false); }
};

}  // namespace play
