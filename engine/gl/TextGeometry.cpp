/*
 * Turns laid-out glyphs into atlas-textured quads in two passes per line: the first finds the
 * baseline, the second scales each glyph's metrics from the bake size to its run's size and places
 * it. Underlines take their coverage from the same atlas, so they can share a draw with the text.
 */
#include "engine/gl/TextGeometry.h"

#include <algorithm>

#include "engine/gl/FontAtlas.h"
#include "engine/gl/UiGeometry.h"

namespace engine::gl {

namespace {

constexpr char32_t kFullBlock = 0x2588;  // its middle is solid coverage

}  // namespace

void TextGeometry::bar(Rect rect, const FontAtlas& atlas, Color color, std::vector<ColoredVertex>& out) {
    const FontAtlas::Glyph& block = atlas.glyph(kFullBlock, false, false);
    // A uv rect of zero size puts all corners on one point of the block, so a bar of any size
    // stays solid.
    float u = (block.u0 + block.u1) * 0.5f, v = (block.v0 + block.v1) * 0.5f;
    UiGeometry::quad(rect, Rect(u, v, 0.0f, 0.0f), color, out);
}

void TextGeometry::append(const TextLayout& layout, const std::vector<TextRun>& runs, float scale,
                          const FontAtlas& atlas, Color tint, std::vector<ColoredVertex>& out) {
    const auto& glyphs = layout.glyphs();
    for (const TextLayout::Line& line : layout.lines()) {
        if (line.glyphCount == 0) continue;
        std::size_t first = line.firstGlyph, end = line.firstGlyph + line.glyphCount;
        float ascent = 0.0f;
        for (std::size_t k = first; k < end; ++k)
            ascent = std::max(ascent, atlas.ascent() * runs[glyphs[k].run].size * scale / FontAtlas::kBakeSize);
        // With a line top of 100 and ascents of 20 and 12, both glyphs stand on baseline 80.
        float baseline = glyphs[first].box.yMax() - ascent;
        for (std::size_t k = first; k < end; ++k) {
            const TextLayout::Glyph& placed = glyphs[k];
            const TextRun& run = runs[placed.run];
            float pixels = run.size * scale / FontAtlas::kBakeSize;
            const FontAtlas::Glyph& g = atlas.glyph(placed.codePoint, run.bold, run.italic);
            Color color = run.color * tint;
            // A glyph without width adds no quad but can still be underlined, so underlines run on
            // across it.
            if (g.right > g.left) {
                float x = placed.box.x;
                Rect quad(x + g.left * pixels, baseline + g.bottom * pixels, (g.right - g.left) * pixels,
                          (g.top - g.bottom) * pixels);
                // The atlas's v runs downwards over the glyph.
                UiGeometry::quad(quad, Rect(g.u0, g.v1, g.u1 - g.u0, g.v0 - g.v1), color, out);
            }
            if (run.underline) {
                // At 20 pixels the bar is 1.2 thick; at 10 the computed 0.6 is raised to 1.
                float thickness = std::max(1.0f, run.size * scale * 0.06f);
                float below = run.size * scale * 0.12f;
                bar(Rect(placed.box.x, baseline - below - thickness, placed.box.width, thickness), atlas, color, out);
            }
        }
    }
}

}  // namespace engine::gl
