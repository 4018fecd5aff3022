/*
 * Turns a pose into a matrix and aims its rotation at a target.
 */
#include "netclient/math/OrvaneTransform.h"

#include "netclient/math/LookAxes.h"

namespace netclient {

OrvaneMatrix4x4 OrvaneTransform::Matrix() const {
    OrvaneMatrix4x4 m = OrvaneMatrix4x4::CreateFromQuaternion(Rotation);
    // Row 4 holds 0, 0, 0, 1 until here, so a point is rotated first and then moved.
    m.M41 = Position.X;
    m.M42 = Position.Y;
    m.M43 = Position.Z;
    return m;
}

void OrvaneTransform::LookAt(const OrvaneVector3& targetPosition, const OrvaneVector3& up) {
    auto [x, y, z] = lookAxes(Position, targetPosition, up);
    OrvaneMatrix4x4 axes{x.X, y.X, z.X, 0, x.Y, y.Y, z.Y, 0, x.Z, y.Z, z.Z, 0, 0, 0, 0, 1};
    Rotation = OrvaneQuaternion::CreateFromRotationMatrix(axes);
}

}  // namespace netclient
