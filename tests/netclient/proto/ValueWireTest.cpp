/*
 * Pins the exact bytes of the vector and quaternion messages, and reads two of them back.
 */
#include <gtest/gtest.h>

#include "netclient/proto/ValueWire.h"
#include "netclient/proto/WireFields.h"
#include "tests/netclient/HexBytes.h"

namespace netclient {
namespace {

using testing::hexOf;

TEST(ValueWire, ValueTypesUseFixedWidthFieldsOneToFour) {
    proto::OrvaneVector3 vector;
    wire::put(OrvaneVector3(1, 0, -2), vector);
    // 0D is field 1 with 32 bits (1 << 3 | 5) and 1D is field 3; y is 0, so field 2 takes no
    // bytes.
    EXPECT_EQ(hexOf(wire::serialize(vector)), "0D 00 00 80 3F 1D 00 00 00 C0");

    proto::OrvaneVectorD3 wide;
    wire::put(OrvaneVectorD3(0, 1, 0), wide);
    // Doubles use the 64-bit wire type: 2 << 3 | 1 = 11.
    EXPECT_EQ(hexOf(wire::serialize(wide)), "11 00 00 00 00 00 00 F0 3F");
    EXPECT_TRUE(wire::get(wide).Equals(OrvaneVectorD3(0, 1, 0)));

    proto::OrvaneQuaternion rotation;
    wire::put(OrvaneQuaternion(0, 0.5f, 0, 1), rotation);
    EXPECT_EQ(hexOf(wire::serialize(rotation)), "15 00 00 00 3F 25 00 00 80 3F");
    EXPECT_TRUE(wire::get(rotation).Equals(OrvaneQuaternion(0, 0.5f, 0, 1)));
}

}  // namespace
}  // namespace netclient
