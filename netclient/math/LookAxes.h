#pragma once
// The three axes of a view from an eye towards a target, shared by the view matrix and the transform's LookAt.

#include "netclient/math/OrvaneVector3.h"

namespace netclient {

struct LookAxes {
    OrvaneVector3 x;
    OrvaneVector3 y;
    OrvaneVector3 z;  // from the target back to the eye
};

// Degenerate inputs (eye on the target, up along the view line) give NaN axes.
LookAxes lookAxes(const OrvaneVector3& eye, const OrvaneVector3& target, const OrvaneVector3& up);

}  // namespace netclient
