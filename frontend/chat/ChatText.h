#pragma once
// The chat's text rules: what a typed line keeps, how a reply quotes the line it answers, how a line's share code
// of a published pack is found and linked, and how a cell shows a line. The mark-up these make is part of the
// stored and relayed text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace frontend {

class ChatText {
public:
    // How many characters (code points) of a line a reply quotes.
    static constexpr std::size_t kQuotedCharacters = 22;

    // The typed text without anything that looks like a tag ("<" to the next ">"), so no mark-up can be typed.
    static std::string typedLine(std::string_view typed);
    // The quote put before a reply: the sender in purple and the quoted text, without the quotes it held itself,
    // cut to 22 characters and followed by "...".
    static std::string quote(std::string_view name, std::string_view quoted);
    // The part of a line a reply keeps: without line breaks and without the quote it held, cut to 22 characters.
    static std::string answered(std::string_view message);
    // The text between "Pub" and the next "end" on one line (the shortest one that is not empty); absent without.
    static std::optional<std::string> shareCode(std::string_view text);
    // Every occurrence of "Pub" + code + "end" drawn as the link with the pack id.
    static std::string linked(std::string_view text, std::string_view code, std::int32_t packId);
    // The text of a cell: the sender over the shown text.
    static std::string cell(std::string_view sender, std::string_view shown);
};

}  // namespace frontend
