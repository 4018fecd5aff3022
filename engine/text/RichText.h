#pragma once
// Helpers for the rich-text markup of labels.

#include <string>
#include <string_view>

namespace engine::text {

// Removes every tag except colour tags, by the pattern "<\/?(?!color\b)\w+\b[^>]*>" with Unicode word characters:
// "<b>x</b>" gives "x", "<color=red>x</color>" stays, "<жирный>x" gives "x".
std::string stripTagsExceptColour(std::string_view text);

}  // namespace engine::text
