/*
 * Checks the triangles that text is turned into, using a real font atlas and no drawing. The
 * helper quads() lays the runs out with TextLayout, using metrics from the atlas, and hands the
 * layout to TextGeometry::append, which writes six vertices per quad. Tests find a glyph by its
 * place in that list, so quad n starts at vertex 6 * n. The atlas is loaded once and shared by the
 * tests, which just read it.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gl/AtlasTextMetrics.h"
#include "engine/gl/FontAtlas.h"
#include "engine/gl/TextGeometry.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::TextLayout;
using engine::TextRun;
using engine::gl::ColoredVertex;
using engine::gl::FontAtlas;
using engine::gl::TextGeometry;

class TextQuads : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto loaded = FontAtlas::load(FontAtlas::kDirectory);
        ASSERT_TRUE(loaded) << loaded.error();
        atlas = std::move(loaded).value();
    }
    static void TearDownTestSuite() { atlas.reset(); }

    std::vector<ColoredVertex> quads(const std::vector<TextRun>& runs, float scale = 1.0f) {
        TextLayout::Settings settings;
        // The rect starts at 0 and is 200 high, so the text begins at y = 200. Its width of 1000
        // leaves the short test strings on one line.
        settings.rect = Rect(0, 0, 1000, 200);
        settings.scale = scale;
        engine::gl::AtlasTextMetrics metrics(atlas);
        TextLayout layout = TextLayout::build(runs, settings, metrics);
        std::vector<ColoredVertex> out;
        // Runs and scale must be the same ones the layout was built from. The half-transparent
        // tint makes it visible in the vertex colours that the tint is applied.
        TextGeometry::append(layout, runs, scale, *atlas, Color(1, 1, 1, 0.5f), out);
        return out;
    }
    static TextRun run(std::string text, float size, Color color = Color::white()) {
        TextRun r;
        r.text = std::move(text);
        r.size = size;
        r.color = color;
        return r;
    }
    // The quad index is not checked, so a test first asserts the number of vertices.
    static float lowest(const std::vector<ColoredVertex>& v, std::size_t quad) {
        float y = 1e9f;
        for (std::size_t i = quad * 6; i < quad * 6 + 6; ++i) y = std::min(y, v[i].position.y);
        return y;
    }

    static inline std::shared_ptr<FontAtlas> atlas;
};

TEST_F(TextQuads, GlyphsOfOneLineShareTheBaselineWhateverTheirSize) {
    std::vector<ColoredVertex> v = quads({run("H", 20, Color::red()), run("Hp", 40)});
    ASSERT_EQ(v.size(), 18u) << "one quad per inked glyph";
    float top = 200.0f;  // the rect's top; the line starts there
    // The larger run sets the baseline for the whole line, so its size of 40 is used for the small
    // H as well. Dividing by kBakeSize turns the atlas's ascent into the run's size.
    float baseline = top - atlas->ascent() * 40 / FontAtlas::kBakeSize;
    EXPECT_NEAR(lowest(v, 0), baseline, 1.0f);
    EXPECT_NEAR(lowest(v, 1), baseline, 1.0f);
    EXPECT_LT(lowest(v, 2), baseline - 5.0f) << "p hangs below";
    EXPECT_EQ(v[0].color, Color(1, 0, 0, 0.5f)) << "the run's colour times the tint";
    // The first two vertices of a quad are taken as its bottom and top. Vertices 0 and 1 belong to
    // the small H, 6 and 7 to the large one.
    float heightSmall = v[1].position.y - v[0].position.y, heightLarge = v[7].position.y - v[6].position.y;
    EXPECT_NEAR(heightLarge, heightSmall * 2, 1.0f);
}

TEST_F(TextQuads, TheCanvasScaleEnlargesGlyphsAndSpacesDrawNothing) {
    std::vector<ColoredVertex> plain = quads({run("A A", 20)});
    std::vector<ColoredVertex> doubled = quads({run("A A", 20)}, 2.0f);
    ASSERT_EQ(plain.size(), 12u);
    ASSERT_EQ(doubled.size(), 12u);
    // Vertices 0 and 6 begin the two letters, so their distance includes the space, which moves
    // the text on without adding a quad.
    EXPECT_NEAR(doubled[6].position.x - doubled[0].position.x, (plain[6].position.x - plain[0].position.x) * 2, 0.01f);
    const FontAtlas::Glyph& a = atlas->glyph(U'A', false, false);
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(plain[i].uv.x, a.u0 - 1e-6f);
        EXPECT_LE(plain[i].uv.x, a.u1 + 1e-6f);
    }
}

TEST_F(TextQuads, UnderlinedRunsGetABarBelowTheBaseline) {
    TextRun linked = run("ab", 20);
    linked.underline = true;
    std::vector<ColoredVertex> v = quads({linked});
    ASSERT_EQ(v.size(), 24u) << "two glyphs, each with its stretch of bar";
    float baseline = 200.0f - atlas->ascent() * 20 / FontAtlas::kBakeSize;
    // Quad 1 is taken to be the bar under the first letter, which follows that letter's own quad.
    EXPECT_LT(lowest(v, 1), baseline);
    EXPECT_GT(lowest(v, 1), baseline - 6.0f);
}

}  // namespace
