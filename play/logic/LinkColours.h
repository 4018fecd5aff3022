#pragma once
// The colour of a signal: the drawn links of a source or gate turn blue while it is on and orange while it is off.

#include "level/mechanisms/ObjDataSave.h"

namespace play {

// Gives the dotted wire and the end marker of every drawn link (each when present) the blue or orange material
// of the object data.
void colourLinks(level::ObjDataSave& data, bool on);

}  // namespace play
