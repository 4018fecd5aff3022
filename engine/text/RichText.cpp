/*
 * Strips markup with one pattern, compiled on the first call and kept; it must compile, since the
 * result is dereferenced unchecked.
 */
#include "engine/text/RichText.h"

#include "engine/text/Regex.h"

namespace engine::text {

std::string stripTagsExceptColour(std::string_view text) {
    static const Regex kTag = *Regex::compile(R"(<\/?(?!color\b)\w+\b[^>]*>)");
    return kTag.replaceAll(text, "");
}

}  // namespace engine::text
