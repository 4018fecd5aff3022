/*
 * Builds against the matrix header and checks one identity element.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"

TEST(Smoke, Builds) { EXPECT_EQ(engine::Matrix4x4::identity()(0, 0), 1.0f); }
