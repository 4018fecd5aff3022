#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/gl/AtlasTextMetrics.h"
#include "engine/gl/FontAtlas.h"

namespace {

using engine::gl::AtlasTextMetrics;
using engine::gl::FontAtlas;

class Font : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto loaded = FontAtlas::load(FontAtlas::kDirectory);
        ASSERT_TRUE(loaded) << loaded.error();
        atlas = std::move(loaded).value();
    }
    static void TearDownTestSuite() { atlas.reset(); }
    // Pixels of coverage inside a glyph's place in the atlas.
    static int inked(const FontAtlas::Glyph& g) {
        int count = 0;
        for (int y = int(g.v0 * FontAtlas::kHeight); y < int(g.v1 * FontAtlas::kHeight); ++y)
            for (int x = int(g.u0 * FontAtlas::kWidth); x < int(g.u1 * FontAtlas::kWidth); ++x)
                count += atlas->pixels()[static_cast<std::size_t>(y) * FontAtlas::kWidth + x] > 128 ? 1 : 0;
        return count;
    }

    static inline std::shared_ptr<FontAtlas> atlas;
};

TEST_F(Font, CoversLatinCyrillicAndBoxDrawing) {
    const FontAtlas::Glyph& question = atlas->glyph(U'?', false, false);
    for (char32_t c : {U'A', U'z', U'é', U'Ł', U'Ж', U'я', U'Ё', U'─', U'│', U'┼', U'█', U'—', U'«', U'№'}) {
        const FontAtlas::Glyph& g = atlas->glyph(c, false, false);
        EXPECT_NE(&g, &question) << static_cast<unsigned>(c);
        EXPECT_GT(inked(g), 0) << static_cast<unsigned>(c);
        EXPECT_GT(g.advance, 0.0f);
    }
    EXPECT_EQ(&atlas->glyph(U'漢', false, false), &question) << "outside the font: a question mark";
    EXPECT_EQ(inked(atlas->glyph(U' ', false, false)), 0);
}

TEST_F(Font, StylesHaveTheirOwnFacesAndGlyphsSitOnTheBaseline) {
    const FontAtlas::Glyph& regular = atlas->glyph(U'm', false, false);
    const FontAtlas::Glyph& bold = atlas->glyph(U'm', true, false);
    EXPECT_GT(bold.advance, regular.advance);
    EXPECT_NE(atlas->glyph(U'm', false, true).u0, regular.u0) << "italic from the oblique face";
    EXPECT_NEAR(regular.bottom, 0.0f, 1.5f) << "no descender";
    EXPECT_LT(atlas->glyph(U'p', false, false).bottom, -4.0f) << "a descender";
    EXPECT_GT(atlas->ascent(), 0.0f);
    EXPECT_LT(atlas->descent(), 0.0f);
}

TEST_F(Font, MetricsScaleWithTheSize) {
    AtlasTextMetrics metrics(atlas);
    EXPECT_FLOAT_EQ(metrics.advance(U'W', 64, false, false), 2 * atlas->glyph(U'W', false, false).advance);
    EXPECT_LT(metrics.advance(U'i', 16, false, false), metrics.advance(U'W', 16, false, false));
    EXPECT_FLOAT_EQ(metrics.lineHeight(16), (atlas->ascent() - atlas->descent() + atlas->lineGap()) / 2);
    EXPECT_GT(metrics.lineHeight(16), 16.0f) << "DejaVu's lines are taller than its size";
}

TEST(FontAtlasLoad, AMissingRegularFaceIsAnError) {
    auto loaded = FontAtlas::load("/nonexistent-fonts");
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.error().find("DejaVuSans.ttf"), std::string::npos);
}

}  // namespace
