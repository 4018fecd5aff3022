// The wire ribbon: edge points and texture coordinates worked out by hand, the width direction at bends, and the
// builder's mesh as the scene sees it.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "level/wires/CurveLineRenderer.h"
#include "level/wires/WireRibbon.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Edge points come in pairs for each segment end: first the "minus" edge with u = 1, then the
// "plus" edge with u = 0. The size is asserted first so that the loop cannot index past the
// shorter list; v gets an absolute tolerance because it is a length measured along the wire.
void expectEdges(const std::vector<level::RibbonPoint>& expected, const std::vector<level::RibbonPoint>& actual) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR((actual[i].position - expected[i].position).magnitude(), 0.0f, 1e-5f) << "edge " << i;
        EXPECT_FLOAT_EQ(actual[i].uv.x, expected[i].uv.x) << "edge " << i;
        EXPECT_NEAR(actual[i].uv.y, expected[i].uv.y, 1e-5f) << "edge " << i;
    }
}

const Vector3 kUp{0, 1, 0};

TEST(WireRibbonTest, TwoVerticesMakeOneSegmentOfTwoTriangles) {
    // A width of 0.5 puts the edges 0.25 to either side of the wire, and v is the distance
    // travelled, here 0 and then 2.
    const auto edges = level::ribbonEdges({{0, 0, 0}, {0, 0, 2}}, {kUp, kUp}, 0.5f);
    // Across the wire: forward x up = -x, so the "minus" edge lies at +x.
    expectEdges({{{0.25f, 0, 0}, {1, 0}}, {{-0.25f, 0, 0}, {0, 0}}, {{0.25f, 0, 2}, {1, 2}}, {{-0.25f, 0, 2}, {0, 2}}},
                edges);
    engine::Mesh mesh;
    level::fillRibbonMesh(edges, mesh);
    // Triangles do not share vertices: four edge points become six mesh vertices, so the index
    // list simply counts from 0 to 5.
    ASSERT_EQ(mesh.vertices().size(), 6u);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The two triangles split the segment's quad along the diagonal between edge points 1 and 2.
    const std::vector<std::size_t> order{0, 1, 2, 2, 1, 3};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(mesh.vertices()[i], edges[order[i]].position) << i;
        EXPECT_EQ(mesh.uv()[i], edges[order[i]].uv) << i;
    }
    ASSERT_EQ(mesh.normals().size(), 6u);
    // The absolute value accepts a normal up or down, so the test does not fix which side the
    // winding faces.
    EXPECT_NEAR(std::fabs(mesh.normals()[0].y), 1.0f, 1e-5f);
    EXPECT_NEAR(mesh.bounds().size().x, 0.5f, 1e-5f);
    EXPECT_NEAR(mesh.bounds().size().z, 2.0f, 1e-5f);
}

TEST(WireRibbonTest, BendsKeepOrTurnTheWidthDirection) {
    struct Case {
        const char* name;
        std::vector<Vector3> vertices;
        std::vector<level::RibbonPoint> edges;
    };
    // Three vertices make two segments of four edge points each, so the middle vertex shows up
    // twice and may have a different width direction on either side of the bend. In the floor turn
    // the next direction is +x, and +x cross up is +z, which moves the edges from x = 0.25 and
    // -0.25 to z = 0.75 and 1.25. On the climb, +y cross up would be zero and the ribbon would
    // collapse, so the earlier direction is kept.
    const std::vector<Case> cases{
        {"straight wire stays flat",
         {{0, 0, 0}, {0, 0, 1}, {0, 0, 3}},
         {{{0.25f, 0, 0}, {1, 0}},
          {{-0.25f, 0, 0}, {0, 0}},
          {{0.25f, 0, 1}, {1, 1}},
          {{-0.25f, 0, 1}, {0, 1}},
          {{0.25f, 0, 1}, {1, 1}},
          {{-0.25f, 0, 1}, {0, 1}},
          {{0.25f, 0, 3}, {1, 3}},
          {{-0.25f, 0, 3}, {0, 3}}}},
        {"floor onto wall keeps the direction",
         {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}},
         {{{0.25f, 0, 0}, {1, 0}},
          {{-0.25f, 0, 0}, {0, 0}},
          {{0.25f, 0, 1}, {1, 1}},
          {{-0.25f, 0, 1}, {0, 1}},
          {{0.25f, 0, 1}, {1, 1}},
          {{-0.25f, 0, 1}, {0, 1}},
          {{0.25f, 1, 1}, {1, 2}},
          {{-0.25f, 1, 1}, {0, 2}}}},
        {"turn within the floor turns across the next segment",
         {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}},
         {{{0.25f, 0, 0}, {1, 0}},
          {{-0.25f, 0, 0}, {0, 0}},
          {{0.25f, 0, 1}, {1, 1}},
          {{-0.25f, 0, 1}, {0, 1}},
          {{0, 0, 0.75f}, {1, 1}},
          {{0, 0, 1.25f}, {0, 1}},
          {{1, 0, 0.75f}, {1, 2}},
          {{1, 0, 1.25f}, {0, 2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectEdges(c.edges, level::ribbonEdges(c.vertices, {kUp, kUp, kUp}, 0.5f));
    }
}

// The previous direction (7, 7, 7) could not come out of a cross product of these inputs, so a
// result that merely kept it would show at once.
TEST(WireRibbonTest, ParallelSegmentsWithoutBendAxisRecomputeTheDirection) {
    // c = 0: the angle is taken as -90, so the direction is next x n, here the same as before.
    EXPECT_EQ(level::ribbonWidthDirection({0, 0, 1}, {0, 0, 1}, kUp, {7, 7, 7}), Vector3(-1, 0, 0));
    // A normal of zero length gives the same -90.
    EXPECT_EQ(level::ribbonWidthDirection({0, 0, 1}, {1, 0, 0}, Vector3::zero(), {7, 7, 7}), Vector3::zero());
}

TEST(WireRibbonTest, TooFewVerticesOrNoWidthGiveNoRibbon) {
    struct Case {
        const char* name;
        std::vector<Vector3> vertices;
        float width;
    };
    for (const Case& c :
         {Case{"none", {}, 1.0f}, Case{"one", {{0, 0, 0}}, 1.0f}, Case{"zero width", {{0, 0, 0}, {0, 0, 1}}, 0.0f},
          Case{"negative width", {{0, 0, 0}, {0, 0, 1}}, -1.0f}}) {
        SCOPED_TRACE(c.name);
        // There is one normal for each vertex, so the empty result comes from the vertex count or
        // the width and not from lists of unequal length.
        EXPECT_TRUE(level::ribbonEdges(c.vertices, std::vector<Vector3>(c.vertices.size(), kUp), c.width).empty());
    }
}

class CurveLineRendererTest : public ::testing::Test {
protected:
    // Declared before the object, because members are initialised in declaration order and the
    // object is created through the harness.
    engine::testing::Harness harness;
    engine::GameObject& object = harness.createObject("CurveLineRenderer");
};

TEST_F(CurveLineRendererTest, WakesAsTheSharedBuilderAndGivesItsFilterTheWireMesh) {
    auto& filter = object.addComponent<engine::MeshFilter>();
    auto& builder = object.addComponent<level::CurveLineRenderer>();
    // Checked before the first step: the shared pointer has to be set as soon as the component is
    // added, so that other objects can reach the builder in the same frame.
    EXPECT_EQ(level::WireBuilder::curveLineRenderer.get(), &builder);
    harness.step();
    ASSERT_NE(filter.mesh(), nullptr);
    EXPECT_EQ(filter.mesh()->name(), "Curve Line Mesh");
    EXPECT_EQ(filter.mesh(), builder.builtMesh());
}

TEST_F(CurveLineRendererTest, KeepsAMeshItsFilterAlreadyHolds) {
    auto own = std::make_shared<engine::Mesh>();
    own->setName("Scene Wire");
    // The filter gets its mesh before the builder is added, so the builder finds it taken when it
    // starts.
    object.addComponent<engine::MeshFilter>().setMesh(own);
    auto& builder = object.addComponent<level::CurveLineRenderer>();
    harness.step();
    EXPECT_EQ(builder.builtMesh(), own);
}

TEST_F(CurveLineRendererTest, MeshFollowsAddedAndClearedVertices) {
    auto& builder = object.addComponent<level::CurveLineRenderer>();
    builder.width = 0.5f;
    builder.AddVertex({0, 0, 0}, kUp);
    // One vertex has no segment yet, but the mesh object already exists and is merely empty.
    EXPECT_TRUE(builder.builtMesh()->vertices().empty());
    builder.AddVertex({0, 0, 2}, kUp);
    builder.AddVertex({0, 0, 3}, kUp);
    // Two segments of six vertices each. No step runs in between, so adding a vertex has to
    // rebuild the mesh itself.
    EXPECT_EQ(builder.builtMesh()->vertices().size(), 12u);
    // The last v is the whole length of the wire, 2 + 1.
    EXPECT_NEAR(builder.builtMesh()->uv().back().y, 3.0f, 1e-5f);
    // Positions and normals are parallel lists, so clearing has to empty both, and the mesh along
    // with them.
    builder.ClearVertices();
    EXPECT_TRUE(builder.vertices.empty());
    EXPECT_TRUE(builder.vertices_normal.empty());
    EXPECT_TRUE(builder.builtMesh()->vertices().empty());
}

TEST_F(CurveLineRendererTest, EachFrameShowsAWidthSetByTheScene) {
    auto& builder = object.addComponent<level::CurveLineRenderer>();
    builder.AddVertex({0, 0, 0}, kUp);
    builder.AddVertex({0, 0, 1}, kUp);
    harness.step();
    // The width is a plain field, so assigning it calls nothing; the change reaches the mesh
    // through the per-frame update in the next step.
    builder.width = 0.1f;
    harness.step();
    // The wire runs along z with its normal up, so the extent in x is exactly the ribbon's width.
    EXPECT_NEAR(builder.mesh->bounds().size().x, 0.1f, 1e-6f);
}

TEST_F(CurveLineRendererTest, WarnsOnlyAboutMainTexturesThatDoNotRepeat) {
    auto material = [](const char* name, engine::TextureWrapMode wrap) {
        auto made = std::make_shared<engine::Material>("Unlit/Texture");
        made->setName(name);
        auto texture = std::make_shared<engine::Texture2D>(2, 2);
        texture->setWrapMode(wrap);
        made->setMainTexture(texture);
        return made;
    };
    // The materials are in place before the builder is added, so its check at start sees them. The
    // third has no main texture set and must be passed over without trouble.
    object.addComponent<engine::MeshRenderer>().setSharedMaterials({material("Dots", engine::TextureWrapMode::Repeat),
                                                                    material("Clamped", engine::TextureWrapMode::Clamp),
                                                                    std::make_shared<engine::Material>("Unlit/Color")});
    object.addComponent<level::CurveLineRenderer>();
    harness.step();
    // The warning names the material, not the texture, which is why the helper names the
    // materials.
    EXPECT_TRUE(harness.logged(engine::LogKind::Warning, "Main texture of Clamped should have 'Repeat' wrap mode"));
    EXPECT_FALSE(harness.logged(engine::LogKind::Warning, "Main texture of Dots"));
}

}  // namespace
