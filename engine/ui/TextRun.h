#pragma once
// A stretch of text in one style, as rich text is cut up for layout and drawing.

#include <string>

#include "engine/math/Color.h"

namespace engine {

struct TextRun {
    std::string text;  // UTF-8, tags removed
    Color color;
    float size = 14.0f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string link;  // the id of the link this text belongs to, empty for none

    bool sameStyle(const TextRun& other) const {
        return color == other.color && size == other.size && bold == other.bold && italic == other.italic &&
               underline == other.underline && link == other.link;
    }
    bool operator==(const TextRun&) const = default;
};

}  // namespace engine
