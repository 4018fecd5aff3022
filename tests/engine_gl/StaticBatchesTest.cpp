/*
 * Checks how static renderers are merged into shared meshes and when such a merge is given up.
 * Combining groups the given renderers by layer and material, and each renderer can then be asked
 * for the batches that draw it. Pruning compares the batches with the current state of their
 * renderers and drops those that no longer fit; a renderer left with no batch has to be drawn by
 * itself. No window is needed, as only meshes and lists are examined.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gl/StaticBatches.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::Vector3;
using engine::gl::StaticBatches;

class Batching : public ::testing::Test {
protected:
    MeshRenderer& piece(Vector3 position, std::shared_ptr<Material> material, int layer = 0) {
        engine::GameObject& object = h.createObject("piece");
        object.transform().setPosition(position);
        object.setLayer(layer);
        object.addComponent<engine::MeshFilter>().setMesh(cube);
        MeshRenderer& renderer = object.addComponent<MeshRenderer>();
        renderer.setSharedMaterial(std::move(material));
        return renderer;
    }

    engine::testing::Harness h;
    std::shared_ptr<engine::Mesh> cube = engine::PrimitiveMesh::create(engine::PrimitiveType::Cube);
    // Stone and glass share a shader name but are separate objects, so the tests tell whether
    // grouping goes by the material itself.
    std::shared_ptr<Material> stone = std::make_shared<Material>("Standard");
    std::shared_ptr<Material> glass = std::make_shared<Material>("Standard");
    StaticBatches batches;
};

TEST_F(Batching, OneWorldSpaceMeshPerLayerAndMaterial) {
    MeshRenderer& a = piece({0, 0, 0}, stone);
    MeshRenderer& b = piece({10, 0, 0}, stone);
    MeshRenderer& c = piece({0, 0, 0}, glass);
    MeshRenderer& d = piece({0, 0, 0}, stone, 5);
    batches.combine({&a, &b, &c, &d});
    // Three groups: a and b share stone on layer 0, c has glass, and d has stone on layer 5.
    EXPECT_EQ(batches.size(), 3u);
    ASSERT_EQ(batches.batchesOf(a).size(), 1u);
    const StaticBatches::Batch& merged = *batches.batchesOf(a)[0];
    EXPECT_EQ(batches.batchesOf(b)[0], &merged);
    EXPECT_EQ(merged.material, stone);
    EXPECT_EQ(merged.layer, 0);
    EXPECT_EQ(merged.mesh->vertices().size(), cube->vertices().size() * 2);
    // The cube reaches 0.5 from its middle, and b stands at x 10, so the merged mesh ends at 10.5.
    EXPECT_NEAR(merged.mesh->bounds().max().x, 10.5f, 1e-5f) << "moved into world space";
    EXPECT_NE(batches.batchesOf(c)[0], &merged);
    EXPECT_EQ(batches.batchesOf(d)[0]->layer, 5);
}

TEST_F(Batching, AChangedRendererDissolvesItsBatchesOnly) {
    using engine::testing::Harness;
    struct Change {
        const char* what;
        // A plain function pointer: the lambdas below capture nothing and get the harness as an
        // argument.
        void (*apply)(MeshRenderer&, Harness&);
    };
    const Change changes[] = {
        {"disabled", [](MeshRenderer& r, Harness&) { r.setEnabled(false); }},
        {"deactivated", [](MeshRenderer& r, Harness&) { r.gameObject().setActive(false); }},
        {"destroyed", [](MeshRenderer& r, Harness& harness) { harness.runtime().destroy(&r.gameObject()); }},
        {"new material",
         [](MeshRenderer& r, Harness&) { r.setSharedMaterial(std::make_shared<Material>("Standard")); }},
        {"new mesh",
         [](MeshRenderer& r, Harness&) {
             r.getComponent<engine::MeshFilter>()->setMesh(engine::PrimitiveMesh::create(engine::PrimitiveType::Quad));
         }},
    };
    for (const Change& change : changes) {
        // Starts each round anew. Pieces from earlier rounds stay in the scene, but only the three
        // passed to combine count.
        StaticBatches fresh;
        MeshRenderer& a = piece({0, 0, 0}, stone);
        MeshRenderer& b = piece({2, 0, 0}, stone);
        MeshRenderer& c = piece({4, 0, 0}, glass);
        fresh.combine({&a, &b, &c});
        change.apply(a, h);
        // No step is made in between, so pruning must notice the change by itself, even for an
        // object that was just destroyed. After this point a is not used again.
        fresh.prune();
        // Two batches before, one after: the batch of a and b goes as a whole, since its mesh
        // still contains a, while the glass batch of c is untouched.
        EXPECT_EQ(fresh.size(), 1u) << change.what;
        EXPECT_TRUE(fresh.batchesOf(b).empty()) << change.what << ": the rest draws on its own";
        EXPECT_EQ(fresh.batchesOf(c).size(), 1u) << change.what;
    }
}

TEST_F(Batching, MergingAgainReplacesTheOldBatches) {
    MeshRenderer& a = piece({0, 0, 0}, stone);
    MeshRenderer& b = piece({2, 0, 0}, stone);
    batches.combine({&a, &b});
    // The second call starts over instead of adding: b is not passed, so it loses its batch, and
    // the new mesh holds the vertices of one cube.
    batches.combine({&a});
    EXPECT_EQ(batches.size(), 1u);
    EXPECT_TRUE(batches.batchesOf(b).empty());
    EXPECT_EQ(batches.batchesOf(a)[0]->mesh->vertices().size(), cube->vertices().size());
}

TEST_F(Batching, EveryMaterialSlotDrawsTheMeshThroughItsOwnBatch) {
    MeshRenderer& a = piece({0, 0, 0}, stone);
    // Two slots on one mesh put the renderer into two groups, one for each material.
    a.setSharedMaterials({stone, glass});
    engine::GameObject& bare = h.createObject("no mesh");
    // Has no mesh filter and so nothing to merge; combine must skip it and leave it without
    // batches.
    MeshRenderer& empty = bare.addComponent<MeshRenderer>();
    batches.combine({&a, &empty});
    EXPECT_EQ(batches.batchesOf(a).size(), 2u);
    EXPECT_TRUE(batches.batchesOf(empty).empty());
}

}  // namespace
