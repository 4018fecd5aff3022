#pragma once
// The portal frame: while on, one of the gun's portals (by ID) stands open in the frame; switching off closes the
// portal it opened, when that portal still lives.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "play/mechanisms/Actuator.h"

namespace play {

class PortalFramesController : public Actuator {
public:
    int ID = 0;  // index of the portal to place
    engine::Ref<engine::Transform> SpawnPos;
    engine::AudioClipRef clipOpen;
    engine::AudioClipRef clipClose;
    engine::Ref<engine::GameObject> gm;  // the placed portal
    engine::Ref<engine::AudioSource> audioSource;

    ENGINE_REFLECT(PortalFramesController, ID, SpawnPos, ObjDataSave, clipOpen, clipClose, gm, audioSource)

    // Logs "Aktiv", moves the portal onto SpawnPos and opens it (again when it is open already), plays clipOpen.
    // An ID that holds no portal places nothing.
    void Aktiv() override;
    // Logs "DeAktiv", plays clipClose and closes the placed portal when it lives.
    void DeAktiv() override;
};

}  // namespace play
