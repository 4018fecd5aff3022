// The wire path generator walking hand-built sector faces (thin boxes tagged "SectorChild"), checked against paths
// worked out by hand from the step table.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/links/PunctirGeneration.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Vector3;

// Joins one entry from each of the generator's two parallel lists, so that a position and its turn
// flag are compared together.
struct PathPoint {
    Vector3 position;
    bool inTurn;
};

// A test lays its faces first and then calls walk(), because the path is worked out during that
// call from the colliders present at that time.
class PunctirGenerationTest : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    editor::PunctirGeneration* generator = nullptr;

    void SetUp() override {
        engine::GameObject& object = harness.createObject("PunctirGeneration");
        generator = &object.addComponent<editor::PunctirGeneration>();
        generator->count_shet = 10;
        // Only layer 8 is probed, which is also the default layer in face(); a face on layer 9 is
        // therefore not found.
        generator->layerMask = 1u << 8;
        // Variant 0 walks along +x and turns toward +y.
        engine::GameObject& frame = harness.createObject("Variant0", &object.transform());
        // The second argument, +x, sets the walking direction and the first, +y, the side the walk
        // turns to. Swapping them would send the walk up instead of along the floor.
        frame.transform().setRotation(engine::Quaternion::lookRotation(Vector3::up(), Vector3::right()));
        // Only variant 0 gets a frame. The last test relies on variant 1 having none.
        generator->variant_vektor[0]._Transform = &frame.transform();
    }

    // A face: a thin box on the wire layer, tagged as a sector cell unless said otherwise.
    void face(Vector3 centre, Vector3 size, const std::string& tag = "SectorChild", int layer = 8) {
        engine::GameObject& object = harness.createObject("Face");
        object.setTag(tag);
        object.setLayer(layer);
        object.transform().setPosition(centre);
        object.addComponent<engine::BoxCollider>().setSize(size);
    }

    // The generator's own position is the starting point, so it must be moved before start_pos().
    // The path is complete when that call returns; no frame is stepped.
    std::vector<PathPoint> walk(Vector3 from) {
        generator->transform().setPosition(from);
        generator->start_pos(0);
        const auto& variant = generator->variant_vektor[0];
        // The loop below uses one index for both lists, so they must be equally long.
        EXPECT_EQ(variant.masiv.size(), variant.masivBool.size());
        std::vector<PathPoint> path;
        for (std::size_t i = 0; i < variant.masiv.size(); ++i) path.push_back({variant.masiv[i], variant.masivBool[i]});
        return path;
    }
};

void expectPath(const std::vector<PathPoint>& expected, const std::vector<PathPoint>& actual) {
    // A wrong count ends the comparison here, before the loop could index past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The tolerance is a tenth of the smallest offset in the expected paths, 0.001 beside an
        // edge, so a missing offset still shows.
        EXPECT_NEAR(actual[i].position.x, expected[i].position.x, 1e-4f) << "point " << i;
        EXPECT_NEAR(actual[i].position.y, expected[i].position.y, 1e-4f) << "point " << i;
        EXPECT_NEAR(actual[i].position.z, expected[i].position.z, 1e-4f) << "point " << i;
        EXPECT_EQ(actual[i].inTurn, expected[i].inTurn) << "point " << i;
    }
}

// With the size below, the floor covers x from 0 to 3 and z from 0 to 1: three unit cells with
// their centres at x = 0.5, 1.5 and 2.5.
constexpr Vector3 kFloorCentre{1.5f, 0.0f, 0.5f};
constexpr Vector3 kFloorSize{3.0f, 0.02f, 1.0f};

// After 2.5 the next step would land at 3.5, past the floor's end at 3, and with no other face to
// turn onto the walk stops.
TEST_F(PunctirGenerationTest, StraightStripStepsOneUnitAndStopsAtItsEnd) {
    face(kFloorCentre, kFloorSize);
    expectPath({{{0.5f, 0, 0.5f}, false}, {{1.5f, 0, 0.5f}, false}, {{2.5f, 0, 0.5f}, false}}, walk({0.5f, 0, 0.5f}));
}

// The wall's near side is at x = 2.99. From 2.5 the turn moves 0.479 forward and 0.001 up, then
// 0.001 forward and 0.479 up, which ends at (2.98, 0.48), 0.01 clear of the wall. Unit steps then
// lead to 2.48; another would pass the wall's top at 3.
TEST_F(PunctirGenerationTest, InsideEdgeTurnsUpTheWallWithTheFirstTurn) {
    face(kFloorCentre, kFloorSize);
    face({3.0f, 1.5f, 0.5f}, {0.02f, 3.0f, 1.0f});
    expectPath({{{0.5f, 0, 0.5f}, false},
                {{1.5f, 0, 0.5f}, false},
                {{2.5f, 0, 0.5f}, false},
                {{2.979f, 0.001f, 0.5f}, true},
                {{2.98f, 0.48f, 0.5f}, false},
                {{2.98f, 1.48f, 0.5f}, false},
                {{2.98f, 2.48f, 0.5f}, false}},
               walk({0.5f, 0, 0.5f}));
    // The inside edge leaves 1 here and the outside edge leaves 3, so the value tells the two
    // turns apart.
    EXPECT_EQ(generator->poryadok, 1);
}

// The wall hangs below the floor's end, with its far side at x = 3.01. The turn goes 0.519 forward
// and 0.001 down, then 0.001 forward and 0.519 down, to (3.02, -0.52), which is again 0.01 clear
// of the face.
TEST_F(PunctirGenerationTest, OutsideEdgeTurnsDownWithTheSecondTurn) {
    face(kFloorCentre, kFloorSize);
    face({3.0f, -1.5f, 0.5f}, {0.02f, 3.0f, 1.0f});
    expectPath({{{0.5f, 0, 0.5f}, false},
                {{1.5f, 0, 0.5f}, false},
                {{2.5f, 0, 0.5f}, false},
                {{3.019f, -0.001f, 0.5f}, true},
                {{3.02f, -0.52f, 0.5f}, false},
                {{3.02f, -1.52f, 0.5f}, false},
                {{3.02f, -2.52f, 0.5f}, false}},
               walk({0.5f, 0, 0.5f}));
    EXPECT_EQ(generator->poryadok, 3);
}

// From x = 1.0 the walk first records 1.5, then the start itself, then goes on from 1.5 to 2.5, so
// the points are not in order along x. Only the walking axis matters: y is a whole 0 in the other
// floor walks too and shifts nothing.
TEST_F(PunctirGenerationTest, StartOnAWholeCoordinateBeginsHalfAStepAhead) {
    face(kFloorCentre, kFloorSize);
    expectPath({{{1.5f, 0, 0.5f}, false}, {{1.0f, 0, 0.5f}, false}, {{2.5f, 0, 0.5f}, false}}, walk({1.0f, 0, 0.5f}));
}

// The name becomes part of the generated test's name, so it may hold only letters and digits.
struct IgnoredFace {
    const char* name;
    const char* tag;
    int layer;
};

class IgnoredFaceTest : public PunctirGenerationTest, public ::testing::WithParamInterface<IgnoredFace> {};

// Each case breaks one of the two conditions, tag or layer, and keeps the other. The single point
// shows that the start is recorded even when no face counts beneath it.
TEST_P(IgnoredFaceTest, WalkStaysAtItsStart) {
    face(kFloorCentre, kFloorSize, GetParam().tag, GetParam().layer);
    expectPath({{{0.5f, 0, 0.5f}, false}}, walk({0.5f, 0, 0.5f}));
}

INSTANTIATE_TEST_SUITE_P(FacesTheProbeDoesNotCount, IgnoredFaceTest,
                         ::testing::Values(IgnoredFace{"Untagged", "Untagged", 8},
                                           IgnoredFace{"OtherLayer", "SectorChild", 9}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PunctirGenerationTest, AWalkReplacesTheOldPathAndAVariantWithoutFrameStaysEmpty) {
    face(kFloorCentre, kFloorSize);
    walk({0.5f, 0, 0.5f});
    // Planted leftovers: they must be gone afterwards although this variant has no frame to walk
    // with.
    generator->variant_vektor[1].masiv = {Vector3{9, 9, 9}};
    generator->variant_vektor[1].masivBool = {true};
    generator->transform().setPosition({7.5f, 5, 5});
    // walk() asks for variant 0 only, so this is the call meant to reach variant 1. No face lies
    // near the new position, so a single point also proves that the three old ones were not kept.
    generator->start();
    expectPath({{{7.5f, 5, 5}, false}}, walk({7.5f, 5, 5}));
    EXPECT_TRUE(generator->variant_vektor[1].masiv.empty());
    EXPECT_TRUE(generator->variant_vektor[1].masivBool.empty());
}

}  // namespace
