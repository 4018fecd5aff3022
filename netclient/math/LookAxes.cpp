/*
 * Builds perpendicular view axes from two cross products; y is already unit length because z and x
 * are.
 */
#include "netclient/math/LookAxes.h"

namespace netclient {

LookAxes lookAxes(const OrvaneVector3& eye, const OrvaneVector3& target, const OrvaneVector3& up) {
    OrvaneVector3 z = eye - target;
    z.Normalize();
    OrvaneVector3 x = OrvaneVector3::Cross(up, z);
    x.Normalize();
    return {x, OrvaneVector3::Cross(z, x), z};
}

}  // namespace netclient
