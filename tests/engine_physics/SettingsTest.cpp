/*
 * Checks the table of layer names, the bit masks built from it and the matrix that says which
 * layers collide. Layers run from 0 to 31, and numbers outside that range are refused or answered
 * with a neutral value.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsSettings.h"

namespace {

using engine::PhysicsSettings;

TEST(PhysicsSettings, LayerNamesAndMasks) {
    PhysicsSettings settings;
    EXPECT_EQ(settings.layerName(0), "Default");
    EXPECT_EQ(settings.nameToLayer("Ignore Raycast"), PhysicsSettings::kIgnoreRaycastLayer);
    EXPECT_TRUE(settings.setLayerName(8, "SectorChild"));
    EXPECT_TRUE(settings.setLayerName(31, "PortalReyTake"));
    EXPECT_FALSE(settings.setLayerName(32, "Nowhere"));
    EXPECT_FALSE(settings.setLayerName(-1, "Nowhere"));
    EXPECT_EQ(settings.layerName(32), "");
    EXPECT_EQ(settings.nameToLayer("SectorChild"), 8);
    EXPECT_EQ(settings.nameToLayer("Nowhere"), -1);
    EXPECT_EQ(settings.nameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    // Unknown names add no bit, so the mask holds just bits 8 and 31.
    EXPECT_EQ(settings.mask({"SectorChild", "PortalReyTake", "Nowhere"}), (1u << 8) | (1u << 31));
    // A layer out of range gives an empty mask instead of a shift past the 32 bits.
    EXPECT_EQ(PhysicsSettings::layerBit(40), 0u);
    EXPECT_EQ(PhysicsSettings::kDefaultRaycastLayers & PhysicsSettings::layerBit(2), 0u);
}

TEST(PhysicsSettings, CollisionMatrixIsSymmetric) {
    PhysicsSettings settings;
    EXPECT_TRUE(settings.layersCollide(3, 5));
    std::uint64_t revision = settings.matrixRevision();
    settings.ignoreLayerCollision(3, 5);
    EXPECT_FALSE(settings.layersCollide(3, 5));
    EXPECT_FALSE(settings.layersCollide(5, 3));
    EXPECT_TRUE(settings.layersCollide(3, 3));
    // The revision grows with a change to the matrix, which lets a reader notice that its copy is
    // stale.
    EXPECT_GT(settings.matrixRevision(), revision);
    // Passing false restores the pair, here with the layers swapped to show that both orders name
    // the same entry.
    settings.ignoreLayerCollision(5, 3, false);
    EXPECT_TRUE(settings.layersCollide(3, 5));
    EXPECT_FALSE(settings.layersCollide(3, 40));
    EXPECT_FALSE(settings.layersCollide(-1, 0));
}

}  // namespace
