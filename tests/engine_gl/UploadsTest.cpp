/*
 * Checks what the GL backend keeps between frames: merged static meshes and uploaded assets. One
 * test compares pixels before and after the pieces of a merged batch change, the other compares
 * the backend's upload count before, during and after an object's life. Both depend on h.step(),
 * since drawing and releasing show up after a frame.
 */
#include <memory>

#include <gtest/gtest.h>

#include "GlScene.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Color;
using engine::PrimitiveType;

class Uploads : public gltest::GlScene {};

TEST_F(Uploads, MergedStaticMeshesDrawUntilOneOfThemChanges) {
    camera("eye", {0, 0, -6});
    engine::GameObject& level = h.createObject("level");
    auto stone = unlit(Color::red());
    engine::MeshRenderer& left = shape("left", PrimitiveType::Cube, {-1.5f, 0, 0}, stone);
    engine::MeshRenderer& right = shape("right", PrimitiveType::Cube, {1.5f, 0, 0}, stone);
    // Both pieces are placed under the level and marked static before combine() runs on it, and
    // the result of 2 confirms that both were merged.
    for (engine::MeshRenderer* piece : {&left, &right}) {
        piece->transform().setParent(&level.transform());
        render().markStatic(piece->gameObject());
    }
    engine::MeshCombiner& combiner = level.addComponent<engine::MeshCombiner>();
    ASSERT_EQ(combiner.combine(), 2u);
    int leftX = kWidth / 2 - 28, rightX = kWidth / 2 + 28;
    h.step();
    EXPECT_TRUE(gltest::near(pixel(leftX, kHeight / 2), Color::red()));
    EXPECT_TRUE(gltest::near(pixel(rightX, kHeight / 2), Color::red()));
    // Moving a piece does not break up the batch, but disabling one does. The right cube is then
    // drawn at y = 3, which leaves its old pixel black.
    right.transform().setPosition({1.5f, 3, 0});
    h.step();
    EXPECT_TRUE(gltest::near(pixel(rightX, kHeight / 2), Color::red())) << "the batch keeps the merged place";

    left.setEnabled(false);
    h.step();
    EXPECT_TRUE(gltest::near(pixel(leftX, kHeight / 2), Color::black())) << "dissolved with its batch";
    EXPECT_TRUE(gltest::near(pixel(rightX, kHeight / 2), Color::black())) << "drawn on its own again, where it is";
}

TEST_F(Uploads, AreFreedOnceTheirAssetsAreGone) {
    camera("eye", {0, 0, -3});
    // The count is taken before the crate exists, so the test measures a difference and does not
    // depend on what else is uploaded.
    std::size_t empty = backend().uploadCount();
    {
        auto texture = std::make_shared<engine::Texture2D>(2, 2);
        auto material = unlit(Color::white());
        material->setMainTexture(texture);
        engine::MeshRenderer& crate = shape("crate", PrimitiveType::Cube, {0, 0, 0}, material);
        h.step();
        EXPECT_EQ(backend().uploadCount(), empty + 2) << "the mesh and the texture";
        // The block's end drops the test's own references to the texture and material; together
        // with the destroyed object that leaves the assets to be released in the frames that
        // follow.
        h.runtime().destroy(&crate.gameObject());
    }
    h.steps(2);
    EXPECT_EQ(backend().uploadCount(), empty);
}

}  // namespace
