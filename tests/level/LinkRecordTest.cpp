/*
 * Tests how a wire is stored in a link record and read back. writeWire splits the vertices into
 * coordinate texts X, Y and Z and packs equal neighbouring normals into runs, with the normals in
 * L_R and their lengths in L_R_C; readWire expands the runs again and returns an error for lists
 * that do not fit together. The remaining tests fix the JSON text and the parsing of the end
 * marker offset.
 */
#include <gtest/gtest.h>

#include "engine/json/Record.h"
#include "level/mechanisms/LinkRecord.h"

namespace {

using engine::Vector3;
using level::SaveDataLayer;
using level::WireVertex;

TEST(LinkRuns, EqualConsecutiveNormalsFormOneRun) {
    const Vector3 a{0, 1, 0}, b{1, 0, 0}, c{0, 0, -1};
    std::vector<WireVertex> wire;
    // The size before the push is the vertex's index, so the x positions are 0 to 5 and show up as
    // such in the X texts.
    for (Vector3 normal : {a, a, b, b, b, c}) wire.push_back({{static_cast<float>(wire.size()), 0.5f, 0}, normal});
    // The difference is about 1e-6, squared 1e-12, so the vertex joins the first run. Reading back
    // gives it exactly a, because a run stores one normal for all its vertices.
    wire[1].normal = {0, 1.000001f, 0};  // within 1e-10 squared of a
    SaveDataLayer link;
    level::writeWire(link, wire);
    ASSERT_EQ(link.L_R.size(), 3u);
    EXPECT_EQ(link.L_R[0], a);
    EXPECT_EQ(link.L_R[1], b);
    EXPECT_EQ(link.L_R[2], c);
    // The run lengths add up to the six vertices: 2 + 3 + 1.
    EXPECT_EQ(link.L_R_C, (std::vector<std::int32_t>{2, 3, 1}));
    EXPECT_EQ(link.X, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(link.Y, std::vector<std::string>(6, "0.5"));

    auto read = level::readWire(link);
    ASSERT_TRUE(read) << read.error();
    ASSERT_EQ(read.value().size(), 6u);
    const Vector3 expected[] = {a, a, b, b, b, c};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(read.value()[i].normal, expected[i]) << i;
        EXPECT_EQ(read.value()[i].position, wire[i].position) << i;
    }
}

TEST(LinkRuns, VertexTextsAreTruncatedToThousandths) {
    SaveDataLayer link;
    level::writeWire(link, {{{1.23456f, -0.0004f, -2.9999f}, {0, 0, 1}}});
    // Digits past the third decimal are cut, not rounded: -2.9999 gives -2.999 and not -3, and
    // -0.0004 becomes a plain 0 without a minus sign.
    EXPECT_EQ(link.X[0], "1.234");
    EXPECT_EQ(link.Y[0], "0");
    EXPECT_EQ(link.Z[0], "-2.999");
}

TEST(LinkRecordText, LinkIsCompactWithNumbersAndTextsAsStored) {
    SaveDataLayer link;
    link.ID = 4;
    link.Outp = 1;
    link.F_P = {"0.5", "-1", "2.125"};
    link.F_N = {90, 0, 270};
    level::writeWire(link, {{{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}}});
    level::SaveLayerMas record;
    record.B.push_back(link);
    const std::string text = engine::json::write(record);
    // Coordinates are stored as JSON strings but normals and F_N as numbers with a decimal part.
    // Both vertices share a normal, so there is one run of length 2.
    EXPECT_EQ(text, R"({"B":[{"ID":4,"Outp":1,"F_P":["0.5","-1","2.125"],"F_N":{"x":90.0,"y":0.0,"z":270.0},)"
                    R"("X":["0","1"],"Y":["0","0"],"Z":["0","0"],"L_R":[{"x":0.0,"y":1.0,"z":0.0}],"L_R_C":[2]}]})");
    auto read = engine::json::read<level::SaveLayerMas>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(engine::json::write(read.value()), text);
}

// Outside maps may hold any lists; the wire reader refuses what does not describe one wire.
TEST(LinkWireDamage, ListsThatDoNotDescribeAWireAreRefused) {
    // Makes a well-formed wire with a single run of count vertices, so each case below spoils one
    // thing and its refusal can be traced to that.
    auto wireOf = [](std::size_t count) {
        SaveDataLayer link;
        std::vector<WireVertex> vertices(count, WireVertex{{1, 2, 3}, {0, 1, 0}});
        level::writeWire(link, vertices);
        return link;
    };
    struct Case {
        const char* what;
        SaveDataLayer link;
        const char* reason;
    };
    std::vector<Case> cases;
    cases.push_back({"Y shorter", wireOf(3), "differ in length"});
    cases.back().link.Y.pop_back();
    cases.push_back({"runs short", wireOf(3), "do not cover"});
    cases.back().link.L_R_C = {2};
    cases.push_back({"runs long", wireOf(3), "do not cover"});
    cases.back().link.L_R_C = {4};
    cases.push_back({"negative run", wireOf(3), "negative"});
    cases.back().link.L_R = {{0, 1, 0}, {0, 1, 0}};
    // The lengths add up to 5 - 2 = 3, matching the vertex count, so a check of the sum alone
    // would let this pass.
    cases.back().link.L_R_C = {5, -2};
    cases.push_back({"runs without normals", wireOf(3), "L_R and L_R_C"});
    cases.back().link.L_R.clear();
    cases.push_back({"not a number", wireOf(3), "vertex 1"});
    // The reader counts vertices from 0, so the second text is reported as vertex 1.
    cases.back().link.Z[1] = "east";
    // The lists agree with each other here; the length is the sole reason to refuse them.
    cases.push_back({"too long", wireOf(level::kMaxWireVertices + 1), "more than"});
    for (const Case& c : cases) {
        auto read = level::readWire(c.link);
        ASSERT_FALSE(read) << c.what;
        EXPECT_NE(read.error().find(c.reason), std::string::npos) << c.what << ": " << read.error();
    }
    SaveDataLayer zeroRuns = wireOf(2);
    zeroRuns.L_R = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Runs of length 0 are allowed and cover no vertex. The sum 0 + 2 + 0 fits the two vertices,
    // and both take the middle normal.
    zeroRuns.L_R_C = {0, 2, 0};
    auto read = level::readWire(zeroRuns);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value()[0].normal, Vector3(0, 1, 0));
    // A link with empty lists is a wire without vertices, not an error.
    EXPECT_TRUE(level::readWire(SaveDataLayer{}).value().empty());
}

TEST(LinkWireDamage, EndMarkerOffsetNeedsThreeNumbers) {
    SaveDataLayer link;
    link.F_P = {"1", "2.5", "-3"};
    EXPECT_EQ(level::readEndMarkerOffset(link).value(), Vector3(1, 2.5f, -3));
    // Too few entries and a text that is not a number are both refused, so a caller has to test
    // the result before taking its value.
    link.F_P = {"1", "2"};
    EXPECT_FALSE(level::readEndMarkerOffset(link));
    link.F_P = {"1", "2", "z"};
    EXPECT_FALSE(level::readEndMarkerOffset(link));
}

}  // namespace
