#pragma once
// The door of a start or exit room: open exactly while the player stands in its trigger volume and its input
// allows it. The input is always true, or with `activDoorImput` the signal network through the door's own object
// data (socket 0 links, as for every mechanism).

#include "play/mechanisms/SlidingDoor.h"

namespace play {

class StartRoomDoor : public SlidingDoor {
public:
    bool activDoorImput = false;  // the door is driven by the signal network
    bool AktivImput = false;      // the input allows opening
    bool AktivTrigger = false;    // the player is inside the volume

    ENGINE_REFLECT_DERIVED(StartRoomDoor, SlidingDoor, activDoorImput, ObjDataSave, AktivImput, AktivTrigger)

    // Takes its audio source; joins the loader's wiring with activDoorImput, else the input stays true.
    void awake() override;
    // A collider tagged "Player" entering or leaving sets AktivTrigger and, while the input allows, moves the door.
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // Opens when both flags are set, else shuts.
    void Shek();

protected:
    // The input changed (or an event repeated it): AktivImput follows; the door moves only with the player inside.
    void Aktiv() override { input(true); }
    void DeAktiv() override { input(false); }

private:
    void input(bool allows);
    void presence(const engine::Collider& other, bool inside);
};

}  // namespace play
