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
    // Turns Rotation so that the view axis points from targetPosition back to Position; Position is kept.
    void LookAt(const OrvaneVector3& targetPosition, const OrvaneVector3& up);
};

}  // namespace netclient
