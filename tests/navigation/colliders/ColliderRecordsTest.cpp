/*
 * Pins the byte layout of the collider records and checks that a whole PhysBake survives writing
 * and reading. The single-record tests compare Serialize with literal bytes, which fixes field
 * numbers and the rules for leaving values out. The round trip then passes every kind of collider
 * through BaseMessage::Deserialize, and the last test feeds it broken input.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/colliders/PhysBake.h"
#include "netclient/messages/DecodeError.h"

namespace navigation {
namespace {

using Bytes = std::vector<std::uint8_t>;
using netclient::BaseMessage;

TEST(ColliderRecords, SphereEncodesItsFieldsInOrderLeavingZerosOut) {
    PhysSphereCollider sphere;
    sphere.position = {1, 0, 0};
    sphere.radius = 1.1f;
    sphere.tag = "Ball";
    // The position body is 5 bytes, one tag and one float, because only x is non-zero.
    EXPECT_EQ(sphere.Serialize(), (Bytes{0x0A, 0x05, 0x0D, 0x00, 0x00, 0x80, 0x3F, 0x15, 0xCD, 0xCC, 0x8C, 0x3F, 0x1A,
                                         0x04, 0x42, 0x61, 0x6C, 0x6C}));
    // With all numbers zero and no tag set, nothing at all is written.
    EXPECT_TRUE(PhysSphereCollider().Serialize().empty());
}

TEST(ColliderRecords, BoxEncodesTriggerPoseSizeAndTag) {
    PhysBakeBoxCollider box;
    box.trigger = true;
    box.position = {0, 1, 0};
    box.rotation = {0, 0, 0, 1};
    box.size = {2, 0, 0};
    // The tag is optional, so empty and absent differ: an empty one still takes a field with
    // length 0, an absent one takes no bytes.
    box.tag = "";
    EXPECT_EQ(box.Serialize(), (Bytes{0x08, 0x01, 0x12, 0x05, 0x15, 0x00, 0x00, 0x80, 0x3F, 0x1A, 0x05, 0x25, 0x00,
                                      0x00, 0x80, 0x3F, 0x22, 0x05, 0x0D, 0x00, 0x00, 0x00, 0x40, 0x2A, 0x00}))
        << "a present empty tag is written";
}

TEST(ColliderRecords, CapsuleAndTerrainKeepTheirFieldNumbers) {
    PhysSphereCapsule capsule;
    capsule.lenght = 2;
    capsule.radius = 0.5f;
    EXPECT_EQ(capsule.Serialize(), (Bytes{0x0D, 0x00, 0x00, 0x00, 0x40, 0x15, 0x00, 0x00, 0x00, 0x3F}));

    PhysTerrain terrain;
    terrain.heights = Bytes{7, 8};
    terrain.resolusion = 3;
    terrain.tag = std::string(1, 'T');
    // The field number is the tag byte shifted right by 3: 0x0A is 1, 0x20 is 4 and 0x32 is 6. The
    // unset fields between them leave gaps, and the later numbers must not move up to fill them.
    EXPECT_EQ(terrain.Serialize(), (Bytes{0x0A, 0x02, 0x07, 0x08, 0x20, 0x03, 0x32, 0x01, 0x54}));
}

TEST(ColliderRecords, ABakeOfEveryKindReadsBackAsWritten) {
    PhysBake bake;
    PhysBakeBoxCollider box;
    box.position = {1, 2, 3};
    box.rotation = {0, 0.5f, 0, 0.5f};
    box.size = {1.1f, 1.1f, 1.1f};
    box.tag = "Crate";
    // The second box has nothing to write in its body, but must still count as an element when
    // read back.
    bake.BoxColliders = {box, PhysBakeBoxCollider()};
    PhysSphereCollider sphere;
    sphere.radius = 0.6f;
    bake.SphereColliders = {sphere};
    PhysSphereCapsule capsule;
    capsule.lenght = 1.5f;
    bake.CapsuleColliders = {capsule};
    PhysTerrain terrain;
    // Present but empty heights, to be told apart from heights that were never set.
    terrain.heights = Bytes{};
    terrain.x = 10;
    terrain.z = 20;
    terrain.position = {-1, 0, 0};
    bake.TerrainColliders = {terrain};

    PhysBake read = BaseMessage::Deserialize<PhysBake>(bake.Serialize());
    ASSERT_EQ(read.BoxColliders.size(), 2u);
    EXPECT_EQ(read.BoxColliders[0].position, box.position);
    EXPECT_EQ(read.BoxColliders[0].rotation.Y, 0.5f);
    EXPECT_EQ(read.BoxColliders[0].size, box.size);
    EXPECT_EQ(read.BoxColliders[0].tag, "Crate");
    EXPECT_FALSE(read.BoxColliders[1].tag.has_value());
    ASSERT_EQ(read.SphereColliders.size(), 1u);
    // Exact comparison works because a float's four bytes are stored unchanged, without rounding.
    EXPECT_EQ(read.SphereColliders[0].radius, 0.6f);
    ASSERT_EQ(read.CapsuleColliders.size(), 1u);
    EXPECT_EQ(read.CapsuleColliders[0].lenght, 1.5f);
    ASSERT_EQ(read.TerrainColliders.size(), 1u);
    ASSERT_TRUE(read.TerrainColliders[0].heights.has_value()) << "present empty heights survive";
    EXPECT_TRUE(read.TerrainColliders[0].heights->empty());
    EXPECT_EQ(read.TerrainColliders[0].z, 20);
    EXPECT_EQ(read.TerrainColliders[0].position, terrain.position);
}

TEST(ColliderRecords, BytesThatDoNotDecodeThrow) {
    // The field announces 5 bytes but only 1 follows.
    EXPECT_THROW(BaseMessage::Deserialize<PhysBake>(Bytes{0x0A, 0x05, 0x01}), netclient::DecodeError);
}

}  // namespace
}  // namespace navigation
