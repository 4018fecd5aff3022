/*
 * Lays out styled runs in two passes and then positions them. build first decodes the runs into
 * one flat glyph list, with line breaks kept apart as glyph indices, then walks that list to cut
 * it into lines through addLine. place runs last because vertical alignment needs the height of
 * all lines. Lines cover the glyphs in order without gaps, so an index means the same glyph in the
 * pending list, in a line's range and in the final boxes.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <optional>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Widths summed in floats can land a hair past the edge for text that fits exactly.
constexpr float kFitTolerance = 1e-3f;

bool isLeft(TextAnchor a) {
    return a == TextAnchor::UpperLeft || a == TextAnchor::MiddleLeft || a == TextAnchor::LowerLeft;
}
bool isRight(TextAnchor a) {
    return a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight;
}
bool isUpper(TextAnchor a) {
    return a == TextAnchor::UpperLeft || a == TextAnchor::UpperCenter || a == TextAnchor::UpperRight;
}
bool isLower(TextAnchor a) {
    return a == TextAnchor::LowerLeft || a == TextAnchor::LowerCenter || a == TextAnchor::LowerRight;
}

}  // namespace

TextLayout TextLayout::build(const std::vector<TextRun>& runs, const Settings& settings, const TextMetrics& metrics) {
    TextLayout out;
    // Line breaks produce no glyph, so several can share one index: "a\n\nb" gives two glyphs and
    // two breaks at 1, hence three lines with an empty one in the middle. The height is kept
    // because an empty line has no glyph to take it from.
    struct Break {
        std::size_t at;  // the glyph the next line starts with
        float height;
    };
    std::vector<Pending> glyphs;
    std::vector<Break> breaks;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        float size = run.size * settings.scale;
        float lineHeight = metrics.lineHeight(size);
        for (std::size_t at = 0; at < run.text.size();) {
            char32_t cp = engine::text::nextCodePoint(run.text, at);
            if (cp == '\r') continue;
            if (cp == '\n')
                breaks.push_back({glyphs.size(), lineHeight});
            else
                glyphs.push_back({cp, r, metrics.advance(cp, size, run.bold, run.italic), lineHeight});
        }
    }
    if (glyphs.empty() && breaks.empty()) return out;

    std::size_t start = 0;
    std::size_t nextBreak = 0;
    float width = 0.0f;
    float emptyHeight = 0.0f;
    std::optional<std::size_t> lastSpace;
    // Runs one step past the last glyph so that breaks at the very end of the text are handled
    // too.
    for (std::size_t i = 0; i <= glyphs.size(); ++i) {
        for (; nextBreak < breaks.size() && breaks[nextBreak].at == i; ++nextBreak) {
            out.addLine(glyphs, start, i, breaks[nextBreak].height, settings.lineSpacing);
            emptyHeight = breaks[nextBreak].height;
            start = i;
            width = 0.0f;
            lastSpace.reset();
        }
        if (i == glyphs.size()) break;
        const Pending& g = glyphs[i];
        bool space = g.codePoint == ' ';
        // Spaces never start a new line; they may hang over the right edge. Requiring i > start
        // keeps at least one glyph on a line, so a rectangle narrower than a glyph still makes
        // progress.
        if (settings.wrap && !space && i > start && width + g.advance > settings.rect.width + kFitTolerance) {
            // Break after the line's last space, or inside a word that has no room on a line of its own.
            std::size_t cut = lastSpace ? *lastSpace + 1 : i;
            out.addLine(glyphs, start, cut, g.lineHeight, settings.lineSpacing);
            start = cut;
            width = 0.0f;
            // Glyphs after the cut already belong to the new line. With advances of 10 and a width
            // of 50, "aaa bbb" overflows at index 5; the cut is 4, and the b at index 4 carries a
            // width of 10 over.
            for (std::size_t k = cut; k < i; ++k) width += glyphs[k].advance;
            lastSpace.reset();
        }
        width += g.advance;
        if (space) lastSpace = i;
    }
    // Adds the remaining glyphs, or an empty line when the text ends in a break; only then is
    // emptyHeight used.
    out.addLine(glyphs, start, glyphs.size(), emptyHeight, settings.lineSpacing);
    out.place(glyphs, settings);
    return out;
}

void TextLayout::addLine(const std::vector<Pending>& glyphs, std::size_t from, std::size_t to, float emptyHeight,
                         float lineSpacing) {
    Line line;
    line.firstGlyph = from;
    line.glyphCount = to - from;
    float height = from == to ? emptyHeight : 0.0f;
    // The tallest glyph sets the height, and trailing spaces count toward the width. Heights of 20
    // and 30 with a spacing of 1.5 give a line of 45.
    for (std::size_t k = from; k < to; ++k) {
        line.width += glyphs[k].advance;
        height = std::max(height, glyphs[k].lineHeight);
    }
    line.height = height * lineSpacing;
    lines_.push_back(line);
}

void TextLayout::place(const std::vector<Pending>& glyphs, const Settings& settings) {
    const Rect& r = settings.rect;
    for (const Line& line : lines_) {
        height_ += line.height;
        width_ = std::max(width_, line.width);
    }
    // Screen y grows upward, so lines are placed from top downward. In the middle case, a block 40
    // tall in a rectangle from 0 to 100 starts at 70 and ends at 30.
    float top = isUpper(settings.alignment)   ? r.yMax()
                : isLower(settings.alignment) ? r.yMin() + height_
                                              : r.yMax() - (r.height - height_) / 2.0f;
    glyphs_.resize(glyphs.size());
    for (const Line& line : lines_) {
        float x = isLeft(settings.alignment)    ? r.xMin()
                  : isRight(settings.alignment) ? r.xMax() - line.width
                                                : r.xMin() + (r.width - line.width) / 2.0f;
        for (std::size_t k = line.firstGlyph; k < line.firstGlyph + line.glyphCount; ++k) {
            glyphs_[k] = {glyphs[k].codePoint, glyphs[k].run, {x, top - line.height, glyphs[k].advance, line.height}};
            x += glyphs[k].advance;
        }
        top -= line.height;
    }
}

int TextLayout::glyphAt(Vector2 screenPoint) const {
    for (std::size_t k = 0; k < glyphs_.size(); ++k)
        if (glyphs_[k].box.contains(screenPoint)) return static_cast<int>(k);
    return -1;
}

}  // namespace engine
