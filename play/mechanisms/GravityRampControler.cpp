/*
 * Switches the ramp's volume and its lamp together, skipping whichever is unset.
 */
#include "play/mechanisms/GravityRampControler.h"

namespace play {

void GravityRampControler::show(bool on) {
    if (Ramp) Ramp->setActive(on);
    if (lighet) lighet->setSharedMaterial(on ? MaterialAktiv : MaterialDeAktiv);
}

}  // namespace play
