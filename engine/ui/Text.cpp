/*
 * Feeds a label's text and style through parsing and layout, and answers size and link questions
 * from the result. The parsed runs are kept until an input changes, while the layout is built anew
 * on each call. Layout works in pixels, so the preferred sizes are divided by the scale factor to
 * come back to canvas units.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {

TextStyle Text::baseStyle() const {
    TextStyle style;
    style.color = color;
    style.size = fontSize;
    style.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldItalic;
    style.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldItalic;
    return style;
}

const std::vector<TextRun>& Text::runs() const {
    TextStyle style = baseStyle();
    // The fields are public and can change without a call here, so the cached inputs are compared
    // by value; parsed_ covers the first call.
    bool same = parsed_ && parsedText_ == text && parsedRich_ == richText && parsedStyle_.color == style.color &&
                parsedStyle_.size == style.size && parsedStyle_.bold == style.bold &&
                parsedStyle_.italic == style.italic;
    if (same) return runs_;
    // Replaces the contents that references from earlier calls still point to.
    runs_ = richText ? RichText::parse(text, style) : RichText::plain(text, style);
    parsedText_ = text;
    parsedStyle_ = style;
    parsedRich_ = richText;
    parsed_ = true;
    return runs_;
}

TextLayout Text::layoutIn(Rect rect, bool wrap) const {
    TextLayout::Settings settings;
    settings.rect = rect;
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    RectTransform* own = rectTransform();
    settings.scale = own ? own->scaleFactor() : 1.0f;
    return TextLayout::build(runs(), settings);
}

TextLayout Text::layout() const { return layoutIn(screenRect(), wordWrap); }

float Text::preferredWidth() const {
    RectTransform* own = rectTransform();
    // A widest line of 150 pixels at a scale factor of 1.5 gives 100 canvas units.
    return layoutIn(screenRect(), false).width() / (own ? own->scaleFactor() : 1.0f);
}

float Text::preferredHeight() const {
    RectTransform* own = rectTransform();
    return layout().height() / (own ? own->scaleFactor() : 1.0f);
}

std::optional<std::string> Text::findLinkAt(Vector2 screenPoint) const {
    TextLayout laidOut = layout();
    int glyph = laidOut.glyphAt(screenPoint);
    if (glyph < 0) return std::nullopt;
    // The glyph's run index fits this second call of runs, since nothing the runs depend on
    // changed after the layout was built.
    const std::string& link = runs()[laidOut.glyphs()[static_cast<std::size_t>(glyph)].run].link;
    if (link.empty()) return std::nullopt;
    return link;
}

}  // namespace engine
