#pragma once
// Text runs laid out in a screen rectangle: lines broken at "\n" ("\r" is ignored) and, with wrapping, before
// a word that would cross the right edge (inside a word too long for a line); lines aligned horizontally and
// the block vertically. Each glyph gets a box one line tall, which is what link hits are tested against.

#include <cstddef>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/TextRun.h"

namespace engine {

class TextLayout {
public:
    struct Settings {
        Rect rect;  // screen pixels
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
        float lineSpacing = 1.0f;  // times the line height
        float scale = 1.0f;        // pixels per canvas unit (run sizes are canvas units)
    };
    struct Glyph {
        char32_t codePoint = 0;
        std::size_t run = 0;  // index into the runs
        Rect box;
    };
    struct Line {
        std::size_t firstGlyph = 0;
        std::size_t glyphCount = 0;
        float width = 0.0f;
        float height = 0.0f;
    };

    static TextLayout build(const std::vector<TextRun>& runs, const Settings& settings,
                            const TextMetrics& metrics = TextMetrics::active());

    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    const std::vector<Line>& lines() const { return lines_; }
    // The widest line and the height of all lines, in pixels.
    float width() const { return width_; }
    float height() const { return height_; }
    // The index of the glyph whose box holds the point, or -1.
    int glyphAt(Vector2 screenPoint) const;

private:
    struct Pending {
        char32_t codePoint;
        std::size_t run;
        float advance;
        float lineHeight;
    };

    void addLine(const std::vector<Pending>& glyphs, std::size_t from, std::size_t to, float emptyHeight,
                 float lineSpacing);
    void place(const std::vector<Pending>& glyphs, const Settings& settings);

    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

}  // namespace engine
