/*
 * Checks the built-in shapes and the rules a mesh keeps while it is edited. faceNormal() and
 * centroid() recompute geometry straight from vertices and indices, so the shape test does not
 * rely on the stored normals it checks. The remaining tests cover refused edits, normals computed
 * from triangles, and several meshes merged into one. Corner order matters throughout, because it
 * decides which way a triangle faces.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Near.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Matrix4x4;
using engine::Mesh;
using engine::PrimitiveMesh;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Vector3;
using rendertest::near;

// The cross product points out of the triangle's front, and its length is twice the area, so a
// zero result means an empty triangle. Corners (0,0,0), (0,1,0), (2,0,0) give (0,0,-2): area 1,
// facing -Z.
Vector3 faceNormal(const Mesh& mesh, std::size_t triangle) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    Vector3 a = v[t[triangle * 3]], b = v[t[triangle * 3 + 1]], c = v[t[triangle * 3 + 2]];
    return Vector3::cross(b - a, c - a);
}

Vector3 centroid(const Mesh& mesh, std::size_t triangle) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    return (v[t[triangle * 3]] + v[t[triangle * 3 + 1]] + v[t[triangle * 3 + 2]]) / 3.0f;
}

TEST(PrimitiveMesh, ShapesHaveTheirSizeAndFaceOutwards) {
    struct Case {
        PrimitiveType type;
        const char* name;
        Vector3 size;
        Vector3 facing;  // the one facing of a flat shape; zero for solids (they face away from the centre)
    };
    const Case cases[] = {
        {PrimitiveType::Cube, "Cube", {1, 1, 1}, {}},
        {PrimitiveType::Quad, "Quad", {1, 1, 0}, Vector3::back()},
        {PrimitiveType::Plane, "Plane", {10, 0, 10}, Vector3::up()},
        {PrimitiveType::Sphere, "Sphere", {1, 1, 1}, {}},
        {PrimitiveType::Capsule, "Capsule", {1, 2, 1}, {}},
        {PrimitiveType::Cylinder, "Cylinder", {1, 2, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Mesh> mesh = PrimitiveMesh::create(c.type);
        EXPECT_EQ(mesh->name(), c.name);
        EXPECT_EQ(PrimitiveMesh::fromName(c.name), c.type);
        EXPECT_TRUE(near(mesh->bounds().center, Vector3::zero(), 1e-5f));
        EXPECT_TRUE(near(mesh->bounds().size(), c.size, 1e-5f));
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
        ASSERT_FALSE(mesh->triangles().empty());
        for (std::size_t i = 0; i < mesh->triangles().size() / 3; ++i) {
            Vector3 front = faceNormal(*mesh, i);
            ASSERT_GT(front.magnitude(), 0.0f) << "triangle " << i << " is empty";
            // The solids are centred on the origin, so the direction from there to a triangle's
            // centroid serves as outward. A flat shape through the origin has no such direction
            // and names its facing instead.
            Vector3 outward = c.facing == Vector3::zero() ? centroid(*mesh, i) : c.facing;
            ASSERT_GT(Vector3::dot(front, outward), 0.0f) << "triangle " << i << " faces inwards";
            for (int corner = 0; corner < 3; ++corner) {
                Vector3 n = mesh->normals()[mesh->triangles()[i * 3 + corner]];
                ASSERT_NEAR(n.magnitude(), 1.0f, 1e-5f);
                // A positive dot product only asks for the same side as the face; smooth normals
                // on round shapes need not match it exactly.
                ASSERT_GT(Vector3::dot(n, front), 0.0f) << "vertex normal against its face, triangle " << i;
            }
        }
    }
    // An unknown name gives an empty optional, not some default shape.
    EXPECT_FALSE(PrimitiveMesh::fromName("Torus").has_value());
}

TEST(Mesh, RefusesTrianglesNamingMissingVerticesAndKeepsTheOldOnes) {
    engine::testing::Harness h;
    Mesh mesh;
    ASSERT_TRUE(mesh.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}));
    ASSERT_TRUE(mesh.setTriangles({0, 1, 2}));
    // Four vertices allow indices 0 to 3, so 4 is one too far. The next two calls fail on a
    // negative index and on a count that is not a multiple of three.
    EXPECT_FALSE(mesh.setTriangles({0, 1, 4}));
    EXPECT_FALSE(mesh.setTriangles({0, 1, -1}));
    EXPECT_FALSE(mesh.setTriangles({0, 1, 2, 3}));
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(h.logged(engine::LogKind::Error, "Mesh"));
    // Fewer vertices than the triangles name would leave them dangling.
    EXPECT_FALSE(mesh.setVertices({{0, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(mesh.vertices().size(), 4u);
    // Normals must match the vertices in number; one for four is refused.
    EXPECT_FALSE(mesh.setNormals({{0, 0, -1}}));
    // Clearing drops the triangles as well, so a single vertex is accepted afterwards.
    mesh.clear();
    EXPECT_TRUE(mesh.setVertices({{0, 0, 0}}));
}

TEST(Mesh, NormalsAreAreaWeightedFromTheTriangles) {
    // A large face facing -Z and a small one facing -X share the edge v0-v1.
    Mesh mesh;
    mesh.setVertices({{0, 0, 0}, {0, 1, 0}, {2, 0, 0}, {0, 0, 1}, {5, 5, 5}});
    mesh.setTriangles({0, 1, 2, 0, 3, 1});
    mesh.recalculateNormals();
    const auto& n = mesh.normals();
    // The face cross products are (0,0,-2) and (-1,0,0). Summing them before normalising gives
    // (-1,0,-2), so the larger face pulls the shared normal towards itself.
    EXPECT_TRUE(near(n[0], Vector3(-1, 0, -2).normalized()));
    EXPECT_TRUE(near(n[1], Vector3(-1, 0, -2).normalized()));
    EXPECT_TRUE(near(n[2], {0, 0, -1}));
    EXPECT_TRUE(near(n[3], {-1, 0, 0}));
    EXPECT_TRUE(near(n[4], Vector3::zero())) << "no triangle uses it";
    EXPECT_TRUE(near(mesh.bounds().min(), {0, 0, 0}));
    // Bounds cover the vertices, including the one no triangle uses.
    EXPECT_TRUE(near(mesh.bounds().max(), {5, 5, 5}));
}

TEST(Mesh, CombiningMovesEachPieceByItsMatrix) {
    std::shared_ptr<Mesh> quad = PrimitiveMesh::create(PrimitiveType::Quad);
    Quaternion turn = Quaternion::euler(0, 90, 0);
    Mesh combined;
    combined.combineMeshes({{quad, Matrix4x4::translate({0, 0, 5})},
                            {nullptr, Matrix4x4::identity()},
                            {quad, Matrix4x4::trs({3, 0, 0}, turn, {2, 2, 2})}});
    ASSERT_EQ(combined.vertices().size(), 8u);
    ASSERT_EQ(combined.triangles().size(), 12u);
    // The second quad's indices move up by the first quad's 4 vertices. The null piece between
    // them adds nothing and shifts nothing.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(combined.triangles()[i + 6], quad->triangles()[i] + 4);
    EXPECT_TRUE(near(combined.vertices()[0], quad->vertices()[0] + Vector3(0, 0, 5)));
    EXPECT_TRUE(near(combined.vertices()[4], Vector3(3, 0, 0) + turn * (quad->vertices()[0] * 2.0f)));
    EXPECT_TRUE(near(combined.normals()[0], Vector3::back()));
    EXPECT_TRUE(near(combined.normals()[4], turn * Vector3::back())) << "rotated, still unit length";
    EXPECT_EQ(combined.uv().size(), 8u);
    // The doubled quad, turned edge-on to X, stays at x = 3 and reaches y = 1; the first quad
    // supplies z = 5.
    EXPECT_TRUE(near(combined.bounds().max(), {3, 1, 5}));
}

}  // namespace
