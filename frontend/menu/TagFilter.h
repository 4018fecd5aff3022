#pragma once
// Names typed or sent by players go into rich-text labels: every tag is taken out except colour tags.

#include <string>
#include <string_view>

namespace frontend {

// The text without its rich-text tags other than <color...> and </color>.
std::string stripTagsExceptColour(std::string_view text);

}  // namespace frontend
