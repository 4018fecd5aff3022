#pragma once
// A pose shared by reference between its users (hold it by pointer or reference; it is not copied).

#include "netclient/math/OrvaneMatrix4x4.h"
#include "netclient/math/OrvaneQuaternion.h"
#include "netclient/math/OrvaneVector3.h"

namespace netclient {

class OrvaneTransform {
public:
    OrvaneVector3 Position;
    OrvaneQuaternion Rotation;

    OrvaneTransform() = default;
    OrvaneTransform(const OrvaneTransform&) = delete;
    OrvaneTransform& operator=(const OrvaneTransform&) = delete;

    // The pose as a row-vector matrix: the rotation of Rotation, translated by Position.
    OrvaneMatrix4x4 Matrix() const;
    // Sets Rotation to the rotation of the matrix whose columns are the look axes x, y and z (z pointing from
    // targetPosition back to Position): it turns those axes onto Right, Up and Forward. Position is kept.
    void LookAt(const OrvaneVector3& targetPosition, const OrvaneVector3& up);
};

}  // namespace netclient
