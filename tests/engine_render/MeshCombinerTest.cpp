/*
 * Checks which meshes are merged below a root and how long an object counts as static. The first
 * test builds a small level in which most of the rejected pieces fail exactly one condition, then
 * reads the number merged from the combiner and from the records of the headless backend. The
 * second sets the static mark directly through the render system and through a StaticGeometry
 * component, and follows it through the object's destruction.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/StaticGeometry.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::RenderSystem;

TEST(MeshCombiner, MergesTheStaticMeshesBelowItsRoot) {
    engine::testing::Harness h;
    RenderSystem& system = h.runtime().system<RenderSystem>();
    GameObject& level = h.createObject("CombineRoot");
    auto cube = engine::PrimitiveMesh::create(engine::PrimitiveType::Cube);
    // Builds one object with a switch for each condition, so a piece can lack its mark, its mesh,
    // its enabled renderer or its place below the root while the rest stays in order.
    auto piece = [&](const char* name, bool isStatic, bool withMesh, bool enabled,
                     engine::Transform* parent) -> GameObject& {
        GameObject& object = h.createObject(name, parent);
        if (withMesh) object.addComponent<engine::MeshFilter>().setMesh(cube);
        object.addComponent<engine::MeshRenderer>().setEnabled(enabled);
        if (isStatic) system.markStatic(object);
        return object;
    };
    piece("wall", true, true, true, &level.transform());
    GameObject& block = piece("block", true, true, true, &level.transform());
    // Sits below block and not directly below the level, so the search has to go deeper than the
    // root's own children.
    piece("nested", true, true, true, &block.transform());
    piece("moving door", false, true, true, &level.transform());
    piece("hidden face", true, true, false, &level.transform());
    piece("empty", true, false, true, &level.transform());
    // Meets the other conditions but has no parent, so just its place outside the root keeps it
    // out.
    piece("outside", true, true, true, nullptr);

    engine::MeshCombiner& combiner = h.createObject("combiner").addComponent<engine::MeshCombiner>();
    // Until a root is set, the combiner works on its own transform.
    EXPECT_EQ(&combiner.root(), &combiner.transform());
    combiner.setRoot(&level.transform());
    // Wall, block and nested count. The door is not static, the hidden face's renderer is off, the
    // empty piece has no mesh, and the last one is outside.
    EXPECT_EQ(combiner.combine(), 3u);
    const auto& records = system.headless()->combines();
    // One call to combine leaves one record that covers the three renderers, not one record for
    // each.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].rootName, "CombineRoot");
    EXPECT_EQ(records[0].rendererCount, 3u);
}

TEST(MeshCombiner, AStaticMarkLastsAsLongAsItsObject) {
    engine::testing::Harness h;
    RenderSystem& system = h.runtime().system<RenderSystem>();
    GameObject& face = h.createObject("face");
    EXPECT_FALSE(system.isStatic(face));
    system.markStatic(face);
    // Marking twice is allowed, and the single destroy below still clears the mark.
    system.markStatic(face);
    EXPECT_TRUE(system.isStatic(face));
    h.runtime().destroy(&face);
    EXPECT_FALSE(system.isStatic(face)) << "a destroyed object reads as absent at once";

    GameObject& wall = h.createObject("wall");
    // No frame is stepped before the check, so the mark has to be in place by the time
    // addComponent returns.
    wall.addComponent<engine::StaticGeometry>();
    EXPECT_TRUE(system.isStatic(wall)) << "the static-geometry part marks its object as it wakes";
}

}  // namespace
