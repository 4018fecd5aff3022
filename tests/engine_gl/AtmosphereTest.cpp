/*
 * Checks fog on a white wall and the background of a camera by reading the middle pixel after a
 * step. Changes to the scene's settings or the camera's clear flags show only in the next frame,
 * hence a step after each change.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "GlScene.h"

namespace {

using engine::CameraClearFlags;
using engine::Color;
using engine::FogMode;
using engine::PrimitiveType;

class Atmosphere : public gltest::GlScene {};

TEST_F(Atmosphere, FogBlendsSurfacesTowardsItsColourByDistance) {
    camera("eye", {0, 0, -3});
    shape("wall", PrimitiveType::Quad, {0, 0, 7}, unlit(Color::white()), {100, 100, 1});  // 10 ahead
    settings().setFogColor(Color(0, 0, 1, 1));
    settings().setFogStartDistance(0);
    settings().setFogEndDistance(20);
    // At distance 10 the linear mode gives (20 - 10) / 20 = 0.5. Density times distance is 0.5, so
    // the exponential modes give exp(-0.5) and, squared, exp(-0.25).
    settings().setFogDensity(0.05f);
    struct Case {
        bool on;
        FogMode mode;
        float visibility;
    };
    const Case cases[] = {
        {false, FogMode::Linear, 1.0f},
        {true, FogMode::Linear, 0.5f},
        {true, FogMode::Exponential, std::exp(-0.5f)},
        {true, FogMode::ExponentialSquared, std::exp(-0.25f)},
    };
    for (const Case& c : cases) {
        settings().setFog(c.on);
        settings().setFogMode(c.mode);
        h.step();
        float v = c.visibility;
        // White fading into blue: red and green fall to the visibility, while blue is 1 in both
        // colours and stays.
        EXPECT_TRUE(gltest::near(centre(), Color(v, v, 1, 1))) << static_cast<int>(c.mode) << " on " << c.on;
    }
}

TEST_F(Atmosphere, TheBackgroundIsTheClearColourOrTheSkyboxTint) {
    engine::Camera& eye = camera("eye", {0, 0, -3}, Color(0.5f, 0, 0, 1));
    settings().setFog(true);
    settings().setFogColor(Color::white());
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color(0.5f, 0, 0, 1))) << "a solid colour is not fogged";

    // The flag alone changes nothing: only once the settings hold a skybox material does its tint
    // replace the background colour.
    eye.setClearFlags(CameraClearFlags::Skybox);
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color(0.5f, 0, 0, 1))) << "no skybox material: the background colour";
    auto sky = std::make_shared<engine::Material>("Skybox/Procedural");
    sky->setColor("_Tint", Color(0.2f, 0.4f, 0.6f, 1));
    settings().setSkybox(sky);
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color(0.2f, 0.4f, 0.6f, 1)));
}

}  // namespace
