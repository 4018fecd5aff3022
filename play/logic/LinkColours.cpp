/*
 * Picks the materials from the same object data that lists the links, testing wire and marker
 * separately so that one may be missing without the other.
 */
#include "play/logic/LinkColours.h"

namespace play {

void colourLinks(level::ObjDataSave& data, bool on) {
    for (const level::ObjDataSave::SpawnObj& drawn : data.spawnObj) {
        if (drawn.spawnObjPunctir)
            drawn.spawnObjPunctir->setSharedMaterial(on ? data.BluePunctirLR : data.OrangePunctirLR);
        if (drawn.spawnObjEndPoint)
            drawn.spawnObjEndPoint->setSharedMaterial(on ? data.BluePointLR : data.OrangePointLR);
    }
}

}  // namespace play
