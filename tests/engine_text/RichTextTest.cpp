/*
 * Checks the removal of markup tags from text and the regular expression class with its Unicode
 * behaviour. Input and output are UTF-8 throughout, so the cases mix Cyrillic letters with ASCII
 * to show that matching works on characters and not on bytes.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/Regex.h"
#include "engine/text/RichText.h"

namespace {

using namespace engine::text;

TEST(StripTagsExceptColour, RemovesEveryTagButColour) {
    // Only the tags go; the text between them stays, and so do colour tags nested with others. A
    // "<" that no word follows, or that is never closed, is ordinary text.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>x</b>", "x"},
        {"<color=red>x</color>", "<color=red>x</color>"},
        {"<color=#FF0000><b>P</b></color>", "<color=#FF0000>P</color>"},
        {"<size=40>big</size> <i>it</i>", "big it"},
        {"<colorful>x</colorful>", "x"},  // "color" must end at a word boundary
        {"<link=\"1\">go</link>", "go"},
        {"a < b > c", "a < b > c"},  // no word right after "<"
        {"<b", "<b"},
        {"", ""},
        {"\xD0\x98\xD0\xBC\xD1\x8F", "\xD0\x98\xD0\xBC\xD1\x8F"},
        // Cyrillic tag names are word characters too.
        {"<\xD0\xB6>\xD0\x98\xD0\xBC\xD1\x8F</\xD0\xB6>", "\xD0\x98\xD0\xBC\xD1\x8F"},
        // A Cyrillic letter right after "color" continues the word, so this is no colour tag.
        {"<color\xD0\xB6>x", "x"},
        {"<color=\xD0\xB6>x", "<color=\xD0\xB6>x"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(stripTagsExceptColour(in), out) << in;
}

TEST(StripTagsExceptColour, IllFormedUtf8IsReplacedNotTrusted) {
    // The byte FF cannot occur in UTF-8, so it comes out as U+FFFD while the tags around it are
    // still removed.
    EXPECT_EQ(stripTagsExceptColour("<b>\xFF</b>"), "\xEF\xBF\xBD");
}

TEST(Regex, UnicodeClassesAndLiteralReplacement) {
    auto notWord = Regex::compile(R"([^\w\s])");
    ASSERT_TRUE(notWord);
    // Cyrillic letters, the underscore and the digit count as word characters, so only "!" and "?"
    // are removed and the space stays.
    EXPECT_EQ(notWord->replaceAll("\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA_1 !?", ""),
              "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA_1 ");
    auto lazy = Regex::compile("<.*?>");
    ASSERT_TRUE(lazy);
    // "$1" is inserted as it stands and is not read as a group reference.
    EXPECT_EQ(lazy->replaceAll("a<b>c<d>", "$1"), "a$1c$1");
    auto empty = Regex::compile("x*");
    ASSERT_TRUE(empty);
    // The pattern matches the empty string at three places: before the two-byte letter, before "a"
    // and at the end. No dash may fall between the letter's two bytes.
    EXPECT_EQ(empty->replaceAll("\xD0\x96"
                                "a",
                                "-"),
              "-\xD0\x96-a-");
}

TEST(Regex, FirstMatchWithLookAroundAndLazyRepetition) {
    auto between = Regex::compile("(?<=Pub)(.+?)(?=end)");
    ASSERT_TRUE(between);
    struct Case {
        const char* text;
        std::optional<std::string> match;
    };
    // The lazy group needs at least one character, so in "Pubend then end" it takes the first
    // "end" as content and stops at the second. The dot does not cross a line break, which leaves
    // the third text without a match.
    const Case cases[] = {
        {"see Pub4x2yend and Pub7end", "4x2y"},
        {"Pubend then end", "end then "},
        {"Pub\nend", std::nullopt},
        {"no code here", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(between->firstMatch(c.text), c.match);
    }
    // A long remote line is matched without the recursion that could overflow the stack.
    const std::string longLine = "Pub" + std::string(1 << 20, 'x') + "end";
    // value_or turns a missing match into size 0, so it fails the comparison instead of throwing.
    EXPECT_EQ(between->firstMatch(longLine).value_or("").size(), std::size_t{1} << 20);
}

TEST(Regex, BadPatternIsAbsent) {
    EXPECT_FALSE(Regex::compile("(unclosed"));
    // A pattern that is not valid UTF-8 is refused just like one with bad syntax.
    EXPECT_FALSE(Regex::compile("\xFF"));
}

}  // namespace
