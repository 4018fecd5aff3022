/*
 * Checks blits, the post-processing material and the image effects attached to cameras. Sources
 * are render textures that cameras fill during a step, so a test steps first and blits afterwards.
 * Effects on a camera run inside the step itself, and their result is read from the screen. Most
 * expected values follow from where the sampled pixel lies relative to the picture's middle or its
 * white edge.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "GlScene.h"
#include "engine/render/AntiAliasing.h"
#include "engine/render/Bloom.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::Graphics;
using engine::Material;
using engine::PrimitiveType;
using engine::Rect;
using engine::RenderTexture;

class Effects : public gltest::GlScene {
protected:
    // A 64 x 64 picture: black, white from x 48 on.
    std::shared_ptr<RenderTexture> picture() {
        // Only sets up the cameras: the texture has no picture until the next step. The white
        // camera's rectangle starts at 0.75 * 64 = 48, and its higher depth puts it over the
        // black.
        auto target = std::make_shared<RenderTexture>(64, 64, 24);
        camera("black", {0, 100, 0}, Color::black()).setTargetTexture(target);
        Camera& white = camera("white", {0, 100, 0}, Color::white());
        white.setTargetTexture(target);
        white.setRect(Rect(0.75f, 0, 0.25f, 1));
        white.setDepth(1);
        return target;
    }
    // The expected values fit a smoothstep that leaves the picture alone up to a distance of
    // softness from the middle and is fully red from amount on, with the texture's width and
    // height each counted as 1.
    static std::shared_ptr<Material> vignette(float amount, float softness) {
        auto material = std::make_shared<Material>("Hidden/PostProcessing");
        material->setColor("_VignetteColor", Color::red());
        material->setFloat("_VignetteAmount", amount);
        material->setFloat("_VignetteSoftness", softness);
        return material;
    }
};

TEST_F(Effects, ABlitWithoutMaterialCopies) {
    auto source = picture();
    h.step();
    RenderTexture copy(64, 64, 0);
    Graphics::blit(*source, &copy);
    EXPECT_TRUE(gltest::near(texel(copy, 10, 10), Color::black()));
    EXPECT_TRUE(gltest::near(texel(copy, 60, 10), Color::white()));
    Graphics::blit(*source, nullptr);
    EXPECT_TRUE(gltest::near(pixel(kWidth - 5, 5), Color::white())) << "onto the screen, stretched";
    EXPECT_TRUE(gltest::near(pixel(5, 5), Color::black()));
}

TEST_F(Effects, TheVignetteFadesIntoItsColourBetweenItsTwoDistances) {
    struct Case {
        const char* what;
        float amount, softness;
        Color centre, between, corner;
    };
    // With amount 1 and softness 0.999 no pixel is far enough out to be tinted; with 0 and -1
    // every pixel is. For the ring, texel 57 lies 0.398 from the middle: (0.398 - 0.6) / (0.2 -
    // 0.6) = 0.504, smoothed to 0.506. The corner, at 0.696, is past 0.6 and fully red.
    const Case cases[] = {
        {"switched off", 1.0f, 0.999f, Color::white(), Color::white(), Color::white()},
        {"fully closed", 0.0f, -1.0f, Color::red(), Color::red(), Color::red()},
        {"a ring", 0.6f, 0.2f, Color::white(), Color(1, 0.506f, 0.506f, 1), Color::red()},
    };
    auto white = std::make_shared<RenderTexture>(64, 64, 0);
    camera("white", {0, 100, 0}, Color::white()).setTargetTexture(white);
    h.step();
    for (const Case& c : cases) {
        RenderTexture out(64, 64, 0);
        // The material is a temporary that lives until the end of this statement, long enough for
        // the blit's raw pointer.
        Graphics::blit(*white, &out, vignette(c.amount, c.softness).get(), 1);
        EXPECT_TRUE(gltest::near(texel(out, 32, 32), c.centre)) << c.what;
        EXPECT_TRUE(gltest::near(texel(out, 57, 32), c.between)) << c.what;
        EXPECT_TRUE(gltest::near(texel(out, 0, 0), c.corner)) << c.what;
    }
}

TEST_F(Effects, ChromaticAberrationSplitsTheChannelsWhereTheMaskAllows) {
    auto source = picture();
    h.step();
    auto split = std::make_shared<Material>("Hidden/PostProcessing");
    split->setFloat("_Offset", 10);
    RenderTexture out(64, 64, 0);
    Graphics::blit(*source, &out, split.get(), 1);
    EXPECT_TRUE(gltest::near(texel(out, 46, 32), Color::black())) << "without the keyword";
    split->enableKeyword("CHROMA");
    Graphics::blit(*source, &out, split.get(), 1);
    // Texel 46 is black, just left of the white. Its red is fetched from further right and finds
    // white; green stays in place and blue comes from the left, both black.
    EXPECT_TRUE(gltest::near(texel(out, 46, 32), Color::red(), 8)) << "red from the right, blue from the left";
    // Texel 50 is white, so red and green are full, but its blue is fetched from the black side:
    // yellow.
    EXPECT_TRUE(gltest::near(texel(out, 50, 32), Color::yellow(), 8));

    auto black = std::make_shared<engine::Texture2D>(1, 1);
    black->setPixel(0, 0, Color::black());
    black->apply();
    // A black mask takes the shift away, so the texel shows its own black again.
    engine::Shader::setGlobalTexture("_MaskTex", black);
    Graphics::blit(*source, &out, split.get(), 1);
    EXPECT_TRUE(gltest::near(texel(out, 46, 32), Color::black())) << "masked off";
}

TEST_F(Effects, ABlitOntoItsOwnSourceReadsAFaithfulCopy) {
    auto source = picture();
    h.step();
    // Source and destination are the same texture, so the pixels read must not be those already
    // written.
    Graphics::blit(*source, source.get(), vignette(0.6f, 0.2f).get(), 1);
    EXPECT_TRUE(gltest::near(texel(*source, 32, 32), Color::black()));
    // The edge texel lies 0.492 from the middle: (0.492 - 0.6) / (0.2 - 0.6) = 0.27, smoothed to
    // 0.179.
    EXPECT_TRUE(gltest::near(texel(*source, 63, 32), Color(1, 0.179f, 0.179f, 1))) << "the white edge, fading";
    EXPECT_TRUE(gltest::near(texel(*source, 0, 0), Color::red()));
}

class Tint : public engine::ImageEffect {
public:
    // Has to be set before the first step, as onRenderImage passes the pointer on unchecked.
    std::shared_ptr<Material> material;
    void onRenderImage(RenderTexture& source, RenderTexture* destination) override {
        Graphics::blit(source, destination, material.get(), 1);
    }
};

// Run after Tint, it shows that the second effect receives the first one's result: the red corner
// must survive the copy.
class Copy : public engine::ImageEffect {
public:
    void onRenderImage(RenderTexture& source, RenderTexture* destination) override {
        Graphics::blit(source, destination);
    }
};

TEST_F(Effects, ImageEffectsOnACameraRewriteItsPictureInTurn) {
    Camera& eye = camera("eye", {0, 0, -3}, Color::white());
    eye.gameObject().addComponent<Tint>().material = vignette(0.6f, 0.2f);
    eye.gameObject().addComponent<Copy>();
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color::white()));
    EXPECT_TRUE(gltest::near(pixel(0, 0), Color::red()));
}

TEST_F(Effects, BloomMakesBrightPartsGlowAndSmoothingSoftensEdges) {
    Camera& eye = camera("eye", {0, 0, -3});
    engine::MeshRenderer& spot =
        shape("bright", PrimitiveType::Quad, {0, 0, 0}, unlit(Color::white()), {0.5f, 0.5f, 1});
    auto glowBeside = [&](int away) { return pixel(kWidth / 2 + 9 + away, kHeight / 2).r; };  // edge at +9
    h.step();
    // Without bloom the pixel beside the quad is black, so whatever is found there later is glow.
    ASSERT_EQ(glowBeside(2), 0);
    engine::Bloom& bloom = eye.gameObject().addComponent<engine::Bloom>();
    h.step();
    EXPECT_GT(glowBeside(2), 8);
    EXPECT_GT(glowBeside(2), glowBeside(6)) << "fading with distance";
    EXPECT_TRUE(gltest::near(centre(), Color::white()));
    // Glow would count as soft pixels below, so it is switched off first.
    bloom.setEnabled(false);

    // Turned by 30 degrees, the edges cross the pixel grid at a slant and form the steps that
    // smoothing works on.
    spot.transform().setEulerAngles({0, 0, 30});
    spot.transform().setLocalScale({2, 2, 1});
    auto softPixels = [&] {
        int soft = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                int r = pixel(x, y).r;
                // Counts only greys between black and white; a hard edge has none.
                soft += r > 30 && r < 225 ? 1 : 0;
            }
        return soft;
    };
    h.step();
    EXPECT_EQ(softPixels(), 0) << "hard edges";
    eye.gameObject().addComponent<engine::AntiAliasing>();
    h.step();
    EXPECT_GT(softPixels(), 20);
}

}  // namespace
