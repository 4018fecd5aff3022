/*
 * Gives the shared map-finished event its storage, independent of any loader instance.
 */
#include "level/mechanisms/PlayLinkTargets.h"

namespace level {

engine::Event<> PlayLinkTargets::mapGenerationFinish;

}  // namespace level
