/*
 * Copies vectors and quaternions component by component to and from their protobuf messages,
 * without checking or normalising the values.
 */
#include "netclient/proto/ValueWire.h"

namespace netclient::wire {

void put(const OrvaneVector3& value, proto::OrvaneVector3& out) {
    out.set_x(value.X);
    out.set_y(value.Y);
    out.set_z(value.Z);
}

// The braces fill by position, so this relies on X, Y, Z being the order in OrvaneVector3.
OrvaneVector3 get(const proto::OrvaneVector3& in) { return {in.x(), in.y(), in.z()}; }

void put(const OrvaneVectorD3& value, proto::OrvaneVectorD3& out) {
    out.set_x(value.X);
    out.set_y(value.Y);
    out.set_z(value.Z);
}

OrvaneVectorD3 get(const proto::OrvaneVectorD3& in) { return {in.x(), in.y(), in.z()}; }

void put(const OrvaneQuaternion& value, proto::OrvaneQuaternion& out) {
    out.set_x(value.X);
    out.set_y(value.Y);
    out.set_z(value.Z);
    out.set_w(value.W);
}

// Also positional: w must stay last, or the rotation changes without any error.
OrvaneQuaternion get(const proto::OrvaneQuaternion& in) { return {in.x(), in.y(), in.z(), in.w()}; }

}  // namespace netclient::wire
