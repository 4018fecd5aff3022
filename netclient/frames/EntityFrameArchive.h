#pragma once

#include "netclient/math/OrvaneQuaternion.h"
#include "netclient/math/OrvaneVector3.h"

namespace netclient {

// One received (or extrapolated) transform state and the transform clock's time when it was taken.
struct EntityFrameArchive {
    OrvaneVector3 Position;
    OrvaneQuaternion Rotation;
    OrvaneVector3 Scale;
    float Time = 0;
};

}  // namespace netclient
