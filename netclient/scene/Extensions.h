#pragma once
// Conversions between the engine's vectors and quaternions and the client library's value types, component for
// component: both use +X right, +Y up, +Z forward and quaternions ordered x, y, z, w.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "netclient/math/OrvaneQuaternion.h"
#include "netclient/math/OrvaneVector3.h"

namespace netclient {

struct Extensions {
    static OrvaneVector3 NetworkVector3(const engine::Vector3& v) { return {v.x, v.y, v.z}; }
    static engine::Vector3 Vector3(const OrvaneVector3& v) { return {v.X, v.Y, v.Z}; }
    // Writes into an engine vector that already exists.
    static void Vector3(const OrvaneVector3& v, engine::Vector3& into) { into = {v.X, v.Y, v.Z}; }
    static OrvaneQuaternion NetworkQuaternion(const engine::Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
    static engine::Quaternion Quaternion(const OrvaneQuaternion& q) { return {q.X, q.Y, q.Z, q.W}; }
};

}  // namespace netclient
