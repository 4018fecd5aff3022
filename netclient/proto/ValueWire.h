#pragma once
// Conversions between the math value types and their wire messages, for every contract that embeds them.

#include "netclient/math/OrvaneQuaternion.h"
#include "netclient/math/OrvaneVector3.h"
#include "netclient/math/OrvaneVectorD3.h"
#include "netclient/proto/OrvaneValues.pb.h"

namespace netclient::wire {

void put(const OrvaneVector3& value, proto::OrvaneVector3& out);
OrvaneVector3 get(const proto::OrvaneVector3& in);
void put(const OrvaneVectorD3& value, proto::OrvaneVectorD3& out);
OrvaneVectorD3 get(const proto::OrvaneVectorD3& in);
void put(const OrvaneQuaternion& value, proto::OrvaneQuaternion& out);
OrvaneQuaternion get(const proto::OrvaneQuaternion& in);

}  // namespace netclient::wire
