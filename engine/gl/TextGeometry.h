#pragma once
// Glyph quads of laid-out text from the font atlas: each line's glyphs sit on one baseline, below the line's
// top by the largest ascent in it; underlined runs get a bar under their glyphs. Texture coordinates are in
// the atlas (its coverage drawn in the run's colour).

#include <vector>

#include "engine/gl/ColoredVertex.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRun.h"

namespace engine::gl {

class FontAtlas;

class TextGeometry {
public:
    // Appends the quads of layout (made from runs at scale pixels per canvas unit), each run's colour
    // times tint.
    static void append(const TextLayout& layout, const std::vector<TextRun>& runs, float scale, const FontAtlas& atlas,
                       Color tint, std::vector<ColoredVertex>& out);
    // A bar of solid coverage over rect (underlines, the caret).
    static void bar(Rect rect, const FontAtlas& atlas, Color color, std::vector<ColoredVertex>& out);
};

}  // namespace engine::gl
