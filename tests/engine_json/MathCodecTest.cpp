/*
 * Checks that vectors, quaternions and colours are written as JSON objects with named components,
 * and read back from them. Pose holds one of each type and a list, so component names, merging and
 * error paths are tested inside a larger record.
 */
#include <gtest/gtest.h>

#include "engine/json/Record.h"

namespace {

namespace json = engine::json;
using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Tint starts white and Path empty; the tests for absent and wrong values rely on these defaults.
struct Pose {
    Vector2 Offset;
    Vector3 Position;
    Quaternion Rotation;
    Color Tint = Color::white();
    std::vector<Vector3> Path;
    ENGINE_REFLECT(Pose, Offset, Position, Rotation, Tint, Path)
};

TEST(MathCodec, WritesComponentObjectsThatReadBackIdentically) {
    Pose pose;
    pose.Offset = {0.5f, -1};
    // The negative zero is written as "0.0", so its sign is lost on reading; comparing texts
    // rather than structs allows for that.
    pose.Position = {1, 2.25f, -0.0f};
    pose.Rotation = {0, 0.7071068f, 0, 0.7071068f};
    pose.Tint = {1, 0.5f, 0, 0.25f};
    pose.Path = {{1, 0, 0}};
    std::string text = json::write(pose);
    EXPECT_EQ(text, R"({"Offset":{"x":0.5,"y":-1.0},"Position":{"x":1.0,"y":2.25,"z":0.0},)"
                    R"("Rotation":{"x":0.0,"y":0.7071068,"z":0.0,"w":0.7071068},)"
                    R"("Tint":{"r":1.0,"g":0.5,"b":0.0,"a":0.25},"Path":[{"x":1.0,"y":0.0,"z":0.0}]})");
    auto back = json::read<Pose>(text);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(json::write(back.value()), text);
}

// Merging goes down to single components: (1, 2, 3) with y = 5 gives (1, 5, 3), and white with a =
// 0 keeps r, g and b at 1.
TEST(MathCodec, AbsentComponentsKeepTheirValue) {
    Pose pose;
    pose.Position = {1, 2, 3};
    ASSERT_TRUE(json::readOver(R"({"Position":{"y":5},"Tint":{"a":0}})", pose));
    EXPECT_EQ(pose.Position, (Vector3{1, 5, 3}));
    EXPECT_EQ(pose.Tint, (Color{1, 1, 1, 0}));
    EXPECT_EQ(pose.Rotation, Quaternion::identity());
}

TEST(MathCodec, WrongShapesNameTheComponent) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"Position":[1,2,3]})", "Position: expected an object"},
        {R"({"Position":{"x":"1"}})", "Position.x: expected a number"},
        {R"({"Tint":{"r":1e39}})", "Tint.r: number out of range"},
        {R"({"Path":[{"x":1},{"z":null}]})", "Path[1].z: expected a number"},
    };
    // 1e39 is a valid double but exceeds the largest float, about 3.4e38. In the last case Path[0]
    // reads well, yet Path stays empty because Path[1] fails.
    for (const auto& c : cases) {
        Pose pose;
        auto status = json::readOver(c.text, pose);
        ASSERT_FALSE(status) << c.text;
        EXPECT_EQ(status.error(), c.reason);
        EXPECT_EQ(pose.Position, Vector3::zero());
        EXPECT_TRUE(pose.Path.empty());
    }
}

}  // namespace
