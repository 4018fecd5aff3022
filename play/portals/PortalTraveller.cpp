/*
 * Storage for the shared reference that each waking traveller overwrites.
 */
#include "play/portals/PortalTraveller.h"

namespace play {

engine::Ref<PortalTraveller> PortalTraveller::current;

}  // namespace play
