/*
 * Checks how a material's shader name, render queue and parameters are turned into the settings a
 * surface is drawn with. SurfaceStyle::of() takes a material pointer and returns a plain value, so
 * these tests need no scene or GL context. The style is a snapshot: after a change to the
 * material, of() is called again to see it.
 */
#include <gtest/gtest.h>

#include "engine/gl/SurfaceStyle.h"
#include "engine/render/Material.h"

namespace {

using engine::Color;
using engine::Material;
using engine::gl::SurfaceStyle;

TEST(SurfaceStyle, UnlitFamiliesAndTheHighlightSkipLighting) {
    struct Case {
        const char* shader;
        bool lit;
    };
    // The bare name Unlit counts as lit, so the families are told apart by the part up to the
    // slash and not by the word alone. Custom/Portal is lit here because no portal parameter has
    // been set on it.
    const Case cases[] = {
        {"Standard", true},           {"Custom/Portal", true},     {"Unlit/Texture", false},
        {"UI/Default", false},        {"Sprites/Default", false},  {"Particles/Additive", false},
        {"Skybox/Procedural", false}, {"Custom/Selection", false}, {"Unlit", true},
    };
    for (const Case& c : cases) {
        Material material(c.shader);
        EXPECT_EQ(SurfaceStyle::of(&material).lit, c.lit) << c.shader;
    }
}

TEST(SurfaceStyle, QueuesAboveAlphaTestAreTransparent) {
    Material material("Standard");
    EXPECT_FALSE(SurfaceStyle::of(&material).transparent);
    // 2500 still belongs to the opaque side, so the change to transparent comes somewhere above
    // it.
    material.setRenderQueue(2500);
    EXPECT_FALSE(SurfaceStyle::of(&material).transparent);
    material.setRenderQueue(3000);
    EXPECT_TRUE(SurfaceStyle::of(&material).transparent) << "the ghost tint's queue";
}

TEST(SurfaceStyle, TintComesFromTheShadersColourOrWhite) {
    Material plain("Standard");
    EXPECT_EQ(SurfaceStyle::of(&plain).tint, Color::white()) << "an unset colour would read transparent black";
    plain.setColor(Color::red());
    EXPECT_EQ(SurfaceStyle::of(&plain).tint, Color::red());

    Material highlight("Custom/Selection");
    highlight.setColor(Color::red());
    // Both colours are set on purpose: the highlight takes _Color0 and ignores the main red.
    highlight.setColor("_Color0", Color(241 / 255.0f, 20 / 255.0f, 0, 127 / 255.0f));
    EXPECT_EQ(SurfaceStyle::of(&highlight).tint, Color(241 / 255.0f, 20 / 255.0f, 0, 127 / 255.0f));

    Material ghost("Custom/Selection");
    ghost.setColor("_Color0", Color(0, 149 / 255.0f, 27 / 255.0f, 0));
    // _Opacity takes the place of the colour's alpha. The alpha here is 0, so multiplying the two
    // would give 0 instead of the expected 0.5.
    ghost.setFloat("_Opacity", 0.5f);
    EXPECT_EQ(SurfaceStyle::of(&ghost).tint, Color(0, 149 / 255.0f, 27 / 255.0f, 0.5f));
    plain.setFloat("_Opacity", 0.5f);
    EXPECT_EQ(SurfaceStyle::of(&plain).tint, Color::red()) << "only the highlight reads it";
}

TEST(SurfaceStyle, PortalViewAndDissolveFollowTheirParameters) {
    Material surface("Custom/Portal");
    EXPECT_FALSE(SurfaceStyle::of(&surface).portalView);
    // Setting the parameter is what turns the portal view on; the same shader without it reports
    // false just above. It also switches lighting off, and its value becomes the share of the
    // closed image.
    surface.setFloat("_CutofColor", 0.25f);
    SurfaceStyle style = SurfaceStyle::of(&surface);
    EXPECT_TRUE(style.portalView);
    EXPECT_FALSE(style.lit) << "the view is lit already";
    EXPECT_FLOAT_EQ(style.closedImage, 0.25f);
    EXPECT_FLOAT_EQ(style.dissolve, 0.0f);

    Material body("Custom/Dissolve");
    body.setFloat("_Cutoff", 0.4f);
    EXPECT_FLOAT_EQ(SurfaceStyle::of(&body).dissolve, 0.4f);
    EXPECT_FALSE(SurfaceStyle::of(&body).portalView);
}

TEST(SurfaceStyle, NoMaterialDrawsPlainWhiteAndLit) {
    // A null material is valid input and gives the defaults: lit, opaque and white.
    SurfaceStyle style = SurfaceStyle::of(nullptr);
    EXPECT_TRUE(style.lit);
    EXPECT_FALSE(style.transparent);
    EXPECT_EQ(style.tint, Color::white());
}

}  // namespace
