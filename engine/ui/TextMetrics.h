#pragma once
// How wide glyphs are and how tall lines are, for text layout. Headless runs use FixedTextMetrics; a drawing
// backend installs the metrics of its font atlas so that layout and link hits match what is drawn.

#include <memory>

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // The horizontal advance of a code point at a font size, in the units of the size.
    virtual float advance(char32_t codePoint, float size, bool bold, bool italic) const = 0;
    // The distance from one line's top to the next one's at this size.
    virtual float lineHeight(float size) const = 0;

    // The metrics layout uses: the fixed headless ones unless others were installed.
    static const TextMetrics& active();
    // Installs metrics for every later layout; nullptr brings back the fixed ones.
    static void install(std::shared_ptr<const TextMetrics> metrics);
};

}  // namespace engine
