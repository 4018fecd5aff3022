/*
 * Builds and takes apart the chat's mark-up with regular expressions and plain string work,
 * holding no state but the compiled patterns. A reply passes through answered when its line is
 * chosen and through quote when it is sent. For display, shareCode finds the code, linked wraps
 * it, and cell adds the sender.
 */
#include "frontend/chat/ChatText.h"

#include "engine/text/Regex.h"
#include "engine/text/Utf8.h"

namespace frontend {
namespace {

std::string removeAll(std::string text, std::string_view part) {
    // The search resumes where the part was erased, because the following text has moved up to
    // that place.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

}  // namespace

std::string ChatText::typedLine(std::string_view typed) {
    static const engine::text::Regex tags = *engine::text::Regex::compile("<.*?>");
    return tags.replaceAll(typed, "");
}

std::string ChatText::quote(std::string_view name, std::string_view quoted) {
    static const engine::text::Regex quotes = *engine::text::Regex::compile(R"(<size=13>(.*?)<\/size>)");
    const std::string kept = quotes.replaceAll(quoted, "");
    return "<size=13>\r\n   \xE2\x95\x94\xE2\x95\x90\xE2\x95\x90 <color=#B48BD5>" + std::string(name) +
           "</color>  <color=#D9D9D9>" + std::string(engine::text::firstCodePoints(kept, kQuotedCharacters)) +
           "...</color>\r\n\r\n</size>";
}

std::string ChatText::answered(std::string_view message) {
    static const engine::text::Regex quotes = *engine::text::Regex::compile("<size=13>.*?</size>");
    // The line breaks go first: a quote made by quote() spans several lines, and flattened it can
    // be matched as one run.
    const std::string flat = removeAll(removeAll(std::string(message), "\r"), "\n");
    return std::string(engine::text::firstCodePoints(quotes.replaceAll(flat, ""), kQuotedCharacters));
}

std::optional<std::string> ChatText::shareCode(std::string_view text) {
    // The surrounding "Pub" and "end" are only looked at, not taken: "see PubOq5kend" gives
    // "Oq5k".
    static const engine::text::Regex code = *engine::text::Regex::compile("(?<=Pub)(.+?)(?=end)");
    return code.firstMatch(text);
}

std::string ChatText::linked(std::string_view text, std::string_view code, std::int32_t packId) {
    const std::string whole = "Pub" + std::string(code) + "end";
    const std::string link =
        "<color=#025D7D><link=\"" + std::to_string(packId) + "\"><i><u>" + whole + "</u></i></link></color>";
    std::string shown(text);
    // The search goes on behind the inserted link. The link contains the whole code itself, so
    // searching from its start would find it again without end.
    for (std::size_t at = shown.find(whole); at != std::string::npos; at = shown.find(whole, at + link.size()))
        shown.replace(at, whole.size(), link);
    return shown;
}

std::string ChatText::cell(std::string_view sender, std::string_view shown) {
    return "<size=17><color=#B48BD5>" + std::string(sender) + "</color></size>\r\n<size=15><color=#D9D9D9>" +
           std::string(shown) + "</color></size>";
}

}  // namespace frontend
