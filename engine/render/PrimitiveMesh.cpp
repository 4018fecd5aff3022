/*
 * Builds the meshes of the primitive shapes from a few parts: a square face, a stack of rings
 * around Y, a disc and a grid. One build function per shape, or a single face for the quad, fills
 * a Builder, whose finish then moves the arrays into a named Mesh. Triangles are wound so that
 * (second - first) x (third - first) points along the normal, and a new part has to keep that. One
 * name table serves both naming the meshes and looking shapes up.
 */
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/MathUtil.h"

namespace engine {

namespace {

constexpr float kRadius = 0.5f;
constexpr int kSegments = 24;   // around the Y axis
constexpr int kLatitudes = 16;  // pole to pole (even, so the capsule splits at the equator)

constexpr std::array<std::pair<PrimitiveType, std::string_view>, 6> kNames{{
    {PrimitiveType::Cube, "Cube"},
    {PrimitiveType::Quad, "Quad"},
    {PrimitiveType::Plane, "Plane"},
    {PrimitiveType::Sphere, "Sphere"},
    {PrimitiveType::Capsule, "Capsule"},
    {PrimitiveType::Cylinder, "Cylinder"},
}};

// Vertices, normals and uv run in parallel, so a vertex has to go in through add; triangles holds
// three indices into them per triangle. Parts append to what is already there, which lets a shape
// combine several.
struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int add(Vector3 position, Vector3 normal, Vector2 texcoord) {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<int>(vertices.size()) - 1;
    }
    void triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

    // A square of side size centred on center facing normal; up is its v direction (across normal).
    void face(Vector3 center, Vector3 normal, Vector3 up, float size) {
        // The normal and up must be perpendicular unit vectors, or the square is skewed or scaled;
        // parallel ones collapse it. For the quad, normal (0, 0, -1) and up (0, 1, 0) give right
        // (1, 0, 0), so a to d run bottom-left, top-left, top-right, bottom-right as seen from the
        // front.
        Vector3 right = Vector3::cross(normal, up);
        Vector3 u = right * (size * 0.5f), v = up * (size * 0.5f);
        int a = add(center - u - v, normal, {0, 0});
        int b = add(center - u + v, normal, {0, 1});
        int c = add(center + u + v, normal, {1, 1});
        int d = add(center + u - v, normal, {1, 0});
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // Rings of constant latitude around Y, bottom to top; consecutive rings are joined by a band. A ring
    // at a pole collapses to a point, so the band next to it drops its empty triangles.
    struct Ring {
        float latitude;  // radians, -pi/2 at the bottom pole
        float lift;      // added to y
        bool pole;
    };
    // Expects the list from bottom to top, since the winding relies on it. Bottom and top are the
    // shape's y limits and only scale the v coordinate; they must differ, as their difference is
    // the divisor.
    void rings(const std::vector<Ring>& list, float bottom, float top) {
        int first = static_cast<int>(vertices.size());
        for (const Ring& ring : list) {
            // One vertex more than there are segments: the last lies where the first does but has
            // u = 1 instead of 0. Sharing one vertex would squeeze the whole texture backwards
            // into the last segment.
            for (int s = 0; s <= kSegments; ++s) {
                float around = 2.0f * math::kPi * static_cast<float>(s) / kSegments;
                Vector3 normal{std::cos(ring.latitude) * std::sin(around), std::sin(ring.latitude),
                               std::cos(ring.latitude) * std::cos(around)};
                Vector3 position = normal * kRadius + Vector3(0, ring.lift, 0);
                // On the capsule, which spans -1 to 1, the equator rings at y -0.5 and 0.5 get v
                // 0.25 and 0.75.
                add(position, normal, {static_cast<float>(s) / kSegments, (position.y - bottom) / (top - bottom)});
            }
        }
        int stride = kSegments + 1;
        for (std::size_t r = 0; r + 1 < list.size(); ++r) {
            for (int s = 0; s < kSegments; ++s) {
                // Here a and d lie on the lower ring, b and c above them. When the upper ring is a
                // pole, b and c coincide and triangle a, c, b is empty; when the lower one is, a
                // and d coincide and a, d, c is.
                int a = first + static_cast<int>(r) * stride + s, d = a + 1;
                int b = a + stride, c = b + 1;
                if (!list[r + 1].pole) triangle(a, c, b);
                if (!list[r].pole) triangle(a, d, c);
            }
        }
    }

    // A disc at height y facing up (+1) or down (-1).
    void cap(float y, float facing) {
        // The rim gets vertices of its own even where it meets a cylinder wall, because its
        // normals point along Y and the wall's point sideways.
        Vector3 normal{0, facing, 0};
        int center = add({0, y, 0}, normal, {0.5f, 0.5f});
        int first = static_cast<int>(vertices.size());
        for (int s = 0; s <= kSegments; ++s) {
            float around = 2.0f * math::kPi * static_cast<float>(s) / kSegments;
            float x = std::sin(around), z = std::cos(around);
            add({x * kRadius, y, z * kRadius}, normal, {0.5f + x * 0.5f, 0.5f + z * 0.5f});
        }
        for (int s = 0; s < kSegments; ++s) {
            // Rim vertices run from +Z towards +X, which is the right winding seen from above; the
            // lower disc needs the opposite order.
            if (facing > 0)
                triangle(center, first + s, first + s + 1);
            else
                triangle(center, first + s + 1, first + s);
        }
    }

    // Moves the arrays out, so the builder is spent afterwards.
    std::shared_ptr<Mesh> finish(std::string_view name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->setName(std::string(name));
        mesh->setVertices(std::move(vertices));
        mesh->setNormals(std::move(normals));
        mesh->setUv(std::move(uv));
        mesh->setTriangles(std::move(triangles));
        return mesh;
    }
};

// Index 0 gives -pi/2, 8 the equator and 16 pi/2.
float latitude(int index) { return -0.5f * math::kPi + math::kPi * static_cast<float>(index) / kLatitudes; }

void buildCube(Builder& b) {
    const Vector3 up = Vector3::up(), forward = Vector3::forward();
    b.face({0.5f, 0, 0}, Vector3::right(), up, 1);
    b.face({-0.5f, 0, 0}, Vector3::left(), up, 1);
    // The top and bottom faces need an up direction other than Y, which is parallel to their
    // normals. Forward and back make u run along +X on both.
    b.face({0, 0.5f, 0}, up, forward, 1);
    b.face({0, -0.5f, 0}, Vector3::down(), Vector3::back(), 1);
    b.face({0, 0, 0.5f}, forward, up, 1);
    b.face({0, 0, -0.5f}, Vector3::back(), up, 1);
}

void buildPlane(Builder& b) {
    constexpr int cells = 10;
    for (int i = 0; i <= cells; ++i)
        for (int j = 0; j <= cells; ++j)
            b.add({-5.0f + i, 0, -5.0f + j}, Vector3::up(),
                  {static_cast<float>(i) / cells, static_cast<float>(j) / cells});
    // Matches the order the vertices were added in: at(2, 3) is 2 * 11 + 3 = 25. Indices count
    // from 0 without an offset, so the builder has to be empty when the plane is built.
    auto at = [](int i, int j) { return i * (cells + 1) + j; };
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            b.triangle(at(i, j), at(i, j + 1), at(i + 1, j + 1));
            b.triangle(at(i, j), at(i + 1, j + 1), at(i + 1, j));
        }
    }
}

void buildSphere(Builder& b) {
    std::vector<Builder::Ring> list;
    // The pole flag comes from the index, so it doesn't depend on the cosine coming out as exactly
    // zero. This makes 17 rings of 25 vertices and 720 triangles.
    for (int k = 0; k <= kLatitudes; ++k) list.push_back({latitude(k), 0, k == 0 || k == kLatitudes});
    b.rings(list, -kRadius, kRadius);
}

void buildCapsule(Builder& b) {
    // Two hemispheres 1 apart; the equator ring appears twice, once per half, forming the straight band.
    std::vector<Builder::Ring> list;
    for (int k = 0; k <= kLatitudes / 2; ++k) list.push_back({latitude(k), -0.5f, k == 0});
    for (int k = kLatitudes / 2; k <= kLatitudes; ++k) list.push_back({latitude(k), 0.5f, k == kLatitudes});
    b.rings(list, -1, 1);
}

void buildCylinder(Builder& b) {
    // Two rings at latitude 0 have the full radius and horizontal normals, which makes the band
    // between them a straight wall.
    b.rings({{0, -1, false}, {0, 1, false}}, -1, 1);
    b.cap(1, 1);
    b.cap(-1, -1);
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh::create(PrimitiveType type) {
    Builder b;
    switch (type) {
    case PrimitiveType::Cube: buildCube(b); break;
    case PrimitiveType::Quad: b.face(Vector3::zero(), Vector3::back(), Vector3::up(), 1); break;
    case PrimitiveType::Plane: buildPlane(b); break;
    case PrimitiveType::Sphere: buildSphere(b); break;
    case PrimitiveType::Capsule: buildCapsule(b); break;
    case PrimitiveType::Cylinder: buildCylinder(b); break;
    }
    for (auto [shape, name] : kNames)
        if (shape == type) return b.finish(name);
    // Reached only by a value outside the enum, which gets a mesh without geometry.
    return b.finish("");
}

std::optional<PrimitiveType> PrimitiveMesh::fromName(std::string_view name) {
    // The match is exact, case included: "cube" finds nothing.
    for (auto [shape, shapeName] : kNames)
        if (shapeName == name) return shape;
    return std::nullopt;
}

}  // namespace engine
