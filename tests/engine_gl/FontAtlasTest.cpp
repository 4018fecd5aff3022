/*
 * Checks the font atlas: which characters have glyphs, how they are measured, and how missing ones
 * are baked on demand. glyph() returns a reference, and a character the font lacks gets the very
 * glyph of the question mark, so the tests compare addresses to tell a real glyph from the
 * fallback. Most tests share one atlas loaded for the whole suite; the one that counts bakes loads
 * its own, since earlier lookups would have changed the count.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/gl/AtlasTextMetrics.h"
#include "engine/gl/FontAtlas.h"
#include "engine/text/Utf8.h"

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
    // Frees the shared atlas after the suite's last test rather than when the program ends.
    static void TearDownTestSuite() { atlas.reset(); }
    // Pixels of coverage inside a glyph's place in the atlas.
    static int inked(const FontAtlas::Glyph& g) {
        // Glyph corners are fractions of the atlas, so multiplying by its size gives pixel bounds,
        // the right and lower ones excluded. Only pixels over 128, about half covered, count, so
        // faint edges don't make an empty glyph look inked.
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
    // A space is a glyph with no ink, not a missing one.
    EXPECT_EQ(inked(atlas->glyph(U' ', false, false)), 0);
}

TEST_F(Font, StylesHaveTheirOwnFacesAndGlyphsSitOnTheBaseline) {
    const FontAtlas::Glyph& regular = atlas->glyph(U'm', false, false);
    const FontAtlas::Glyph& bold = atlas->glyph(U'm', true, false);
    EXPECT_GT(bold.advance, regular.advance);
    EXPECT_NE(atlas->glyph(U'm', false, true).u0, regular.u0) << "italic from the oblique face";
    // Bottoms are measured upwards from the baseline: near 0 for a letter standing on it, negative
    // for one reaching below.
    EXPECT_NEAR(regular.bottom, 0.0f, 1.5f) << "no descender";
    EXPECT_LT(atlas->glyph(U'p', false, false).bottom, -4.0f) << "a descender";
    EXPECT_GT(atlas->ascent(), 0.0f);
    EXPECT_LT(atlas->descent(), 0.0f);
}

TEST_F(Font, MetricsScaleWithTheSize) {
    AtlasTextMetrics metrics(atlas);
    // Size 64 doubles the atlas's own numbers and 16 halves them, so they are those of size 32.
    EXPECT_FLOAT_EQ(metrics.advance(U'W', 64, false, false), 2 * atlas->glyph(U'W', false, false).advance);
    EXPECT_LT(metrics.advance(U'i', 16, false, false), metrics.advance(U'W', 16, false, false));
    // The descent is negative, so subtracting it adds the part below the baseline.
    EXPECT_FLOAT_EQ(metrics.lineHeight(16), (atlas->ascent() - atlas->descent() + atlas->lineGap()) / 2);
    EXPECT_GT(metrics.lineHeight(16), 16.0f) << "DejaVu's lines are taller than its size";
}

TEST_F(Font, CodePointsBeyondTheLoadedRangesAreBakedOnFirstUseAndKept) {
    auto loaded = FontAtlas::load(FontAtlas::kDirectory);  // its own atlas: nothing asked of it yet
    ASSERT_TRUE(loaded) << loaded.error();
    const std::unique_ptr<FontAtlas> fresh = std::move(loaded).value();
    // Held across all the bakes below, so adding glyphs must not move those already handed out.
    const FontAtlas::Glyph& question = fresh->glyph(U'?', false, false);
    EXPECT_EQ(fresh->revision(), 0u) << "loading bakes its ranges without counting";
    // Mathematics (the never-ending time-out), Greek, symbols and dingbats.
    for (char32_t c : {U'∞', U'≠', U'Ω', U'♥', U'✓'}) {
        // Read anew for each character: its first lookup raises the revision by exactly one, its
        // second by nothing.
        const auto before = fresh->revision();
        const FontAtlas::Glyph& g = fresh->glyph(c, false, false);
        EXPECT_NE(&g, &question) << static_cast<unsigned>(c);
        EXPECT_EQ(fresh->revision(), before + 1) << "a bake tells the texture to refresh";
        EXPECT_EQ(&fresh->glyph(c, false, false), &g) << "baked once";
        EXPECT_EQ(fresh->revision(), before + 1);
        // Its coverage lies in its own place of the atlas the texture is made from.
        int ink = 0;
        // Measured as in inked(), which reads the shared atlas and so can't be used for this one.
        for (int y = int(g.v0 * FontAtlas::kHeight); y < int(g.v1 * FontAtlas::kHeight); ++y)
            for (int x = int(g.u0 * FontAtlas::kWidth); x < int(g.u1 * FontAtlas::kWidth); ++x)
                ink += fresh->pixels()[static_cast<std::size_t>(y) * FontAtlas::kWidth + x] > 128 ? 1 : 0;
        EXPECT_GT(ink, 10) << static_cast<unsigned>(c);
        EXPECT_GT(g.advance, 0.0f);
    }
    const FontAtlas::Glyph& infinity = fresh->glyph(U'∞', false, false);
    EXPECT_GT(infinity.right - infinity.left, infinity.top - infinity.bottom) << "lying on its side";
    // Each style is baked separately, so this lookup adds a glyph too; the revision is therefore
    // read only after it.
    EXPECT_NE(fresh->glyph(U'∞', true, false).u0, infinity.u0) << "bold from the bold face";
    const auto settled = fresh->revision();
    EXPECT_EQ(&fresh->glyph(U'漢', false, false), &question);
    EXPECT_EQ(&fresh->glyph(U'漢', true, true), &question) << "asked again: still outside the font";
    EXPECT_EQ(fresh->revision(), settled) << "a code point the font lacks bakes nothing";
}

// Every text the game ships (scenes, templates, language tables, text resources) draws with real glyphs.
TEST_F(Font, EveryTextOfTheGamesContentHasItsGlyph) {
    const FontAtlas::Glyph& question = atlas->glyph(U'?', false, false);
    std::set<char32_t> missing;
    // Counted so that a moved or empty content folder fails below instead of passing with nothing
    // checked.
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CELLGATE_SOURCE_DIR "/content")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".json" && extension != ".txt")) continue;
        ++files;
        // Read as raw bytes, because the text is decoded as UTF-8 here.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (std::size_t at = 0; at < text.size();) {
            // Moves at past the character it returns, which is what ends this loop.
            const char32_t c = engine::text::nextCodePoint(text, at);
            // Spaces and control characters need no glyph. A real question mark is skipped because
            // its glyph is the fallback itself and would look missing.
            if (c > U' ' && c != U'?' && &atlas->glyph(c, false, false) == &question) missing.insert(c);
        }
    }
    EXPECT_GT(files, 100);
    // The set names each missing character once, however many files use it, and one run reports
    // them all.
    for (char32_t c : missing) ADD_FAILURE() << "no glyph for U+" << std::hex << static_cast<unsigned>(c);
}

TEST(FontAtlasLoad, AMissingRegularFaceIsAnError) {
    auto loaded = FontAtlas::load("/nonexistent-fonts");
    EXPECT_FALSE(loaded);
    // The error must name the file that couldn't be loaded.
    EXPECT_NE(loaded.error().find("DejaVuSans.ttf"), std::string::npos);
}

}  // namespace
