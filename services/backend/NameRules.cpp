/*
 * Checks names by cleaning them and comparing the outcome with the input, so a name passes only if
 * cleaning leaves it unchanged.
 */
#include "services/backend/NameRules.h"

#include "engine/text/Regex.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace backend {

bool isPlayerName(std::string_view name) {
    static const auto notWordOrBlank = engine::text::Regex::compile(R"([^\w\s])");
    static const auto blank = engine::text::Regex::compile(R"(\s)");
    // Counts code points, not bytes: fifteen Cyrillic letters fit although they take 30 bytes.
    std::size_t length = engine::text::codePointCount(name);
    if (length < 1 || length > 15) return false;
    return notWordOrBlank->replaceAll(name, "") == name && !blank->replaceAll(name, "").empty();
}

bool isPackName(std::string_view name) { return !name.empty() && engine::text::stripTagsExceptColour(name) == name; }

}  // namespace backend
