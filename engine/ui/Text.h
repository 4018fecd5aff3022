#pragma once
// A label. With richText on, its text is mark-up (see RichText.h) and links in it can be hit at a screen
// point; layout uses the installed TextMetrics, so a headless run measures the same as every other.

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRun.h"
#include "engine/ui/TextStyle.h"

namespace engine {

class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldItalic };

    std::string text;
    float fontSize = 14.0f;  // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wordWrap = true;
    float lineSpacing = 1.0f;
    Text() { color = Color::black(); }

    ENGINE_REFLECT_DERIVED(Text, Graphic, text, fontSize, fontStyle, alignment, richText, wordWrap, lineSpacing)

    // The text cut into styled runs (one run with rich text off).
    const std::vector<TextRun>& runs() const;
    // The runs laid out in the current screen rectangle.
    TextLayout layout() const;
    // The size the text needs in canvas units: the widest line without wrapping, and the height of all lines
    // wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The id of the link under a screen point (empty ids count as no link), or nullopt.
    std::optional<std::string> findLinkAt(Vector2 screenPoint) const;

private:
    TextStyle baseStyle() const;
    TextLayout layoutIn(Rect rect, bool wrap) const;

    // The runs are parsed again only when something they depend on changed.
    mutable std::vector<TextRun> runs_;
    mutable std::string parsedText_;
    mutable TextStyle parsedStyle_;
    mutable bool parsedRich_ = false;
    mutable bool parsed_ = false;
};

}  // namespace engine
