/*
 * Strips rich-text tags from a text with one regular expression, compiled on first use and then
 * reused.
 */
#include "frontend/menu/TagFilter.h"

#include "engine/text/Regex.h"

namespace frontend {

std::string stripTagsExceptColour(std::string_view text) {
    // The word boundary after color matters: a longer tag name that merely starts with it is
    // removed.
    static const engine::text::Regex tags = *engine::text::Regex::compile(R"(<\/?(?!color\b)\w+\b[^>]*>)");
    return tags.replaceAll(text, "");
}

}  // namespace frontend
