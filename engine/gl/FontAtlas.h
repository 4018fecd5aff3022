#pragma once
// The interface font: DejaVu Sans in its four styles, baked by stb_truetype into one coverage atlas with
// its em square kBakeSize pixels tall. Latin (with Latin-1 and Latin Extended-A), Cyrillic, general punctuation,
// the euro and numero signs, arrows, box drawing, block elements and geometric shapes are baked when it loads;
// any other code point the font has is baked the first time it is asked for, so texts from content, players and
// the back end draw whatever they hold. A code point a style lacks is taken from the regular face; one the font
// lacks (or one that no longer fits the atlas) draws as '?'.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine::gl {

class FontAtlas {
public:
    static constexpr float kBakeSize = 32.0f;
    static constexpr int kWidth = 2048;
    static constexpr int kHeight = 1024;
    static constexpr const char* kDirectory = "/usr/share/fonts/truetype/dejavu";

    // One glyph, in pixels at the bake size: the advance, the quad's corners relative to the pen on the
    // baseline (y up), and its place in the atlas as texture coordinates (v0 at the quad's top).
    struct Glyph {
        float advance = 0;
        float left = 0, bottom = 0, right = 0, top = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };

    // Bakes the faces found in directory ("DejaVuSans.ttf", "-Bold", "-Oblique", "-BoldOblique"). Fails, saying
    // why, when the regular face cannot be read or the glyphs do not fit the atlas.
    static Result<std::unique_ptr<FontAtlas>> load(const std::string& directory);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The glyph of a code point in a style, baked into the atlas now if this is its first use; the reference
    // stays valid as long as the atlas. Main thread only.
    const Glyph& glyph(char32_t codePoint, bool bold, bool italic) const;
    // The regular face's vertical metrics at the bake size: ascent above the baseline, descent below it
    // (negative) and the gap between lines.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineGap() const { return lineGap_; }
    // kWidth x kHeight coverage bytes, row by row in the order texture coordinate v counts.
    const std::vector<std::uint8_t>& pixels() const;
    // Grows each time a glyph is baked after loading, so a texture made from pixels() knows it is stale.
    std::uint64_t revision() const;

private:
    struct Baker;

    FontAtlas();

    std::unique_ptr<Baker> baker_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace engine::gl
