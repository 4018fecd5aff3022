/*
 * Places one of the portal gun's shared portals in the frame and remembers it in gm, so that
 * switching off closes the portal placed here and not another.
 */
#include "play/mechanisms/PortalFramesController.h"

#include "engine/core/Log.h"
#include "play/mechanisms/PlayOnce.h"
#include "play/portals/Portal.h"
#include "play/portals/PortalGun.h"

namespace play {

void PortalFramesController::Aktiv() {
    engine::Log::info("Aktiv");
    // The range test comes before the cast, so an ID of -1 gives null instead of a huge index.
    Portal* portal =
        ID >= 0 && ID < PortalGun::kPortalCount ? PortalGun::PortalS[static_cast<std::size_t>(ID)].get() : nullptr;
    gm = portal ? &portal->gameObject() : nullptr;
    if (portal) {
        if (SpawnPos) portal->transform().setPositionAndRotation(SpawnPos->position(), SpawnPos->rotation());
        // Shown again while open, it must still run its opening (link to its partner, the appear motion).
        if (portal->gameObject().activeSelf())
            portal->Opening();
        else
            portal->gameObject().setActive(true);
    }
    playOnce(audioSource.get(), clipOpen);
}

void PortalFramesController::DeAktiv() {
    engine::Log::info("DeAktiv");
    playOnce(audioSource.get(), clipClose);
    if (gm) gm->setActive(false);
    // Forgotten, so a repeated off event does not hide the portal again after something else has
    // opened it.
    gm = nullptr;
}

}  // namespace play
