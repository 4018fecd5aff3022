/*
 * Checks that marked-up text is split into runs, each a stretch of text with one colour, size, set
 * of flags and link. Most tests go through tables of input and expected runs, built with the
 * helper run() and compared as whole vectors, so the number of runs and where they split count
 * too. Tags that are not understood must come back as plain text.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace engine {

// The test framework finds this by the namespace of its argument, so it has to stay in engine
// beside TextRun. It shapes failure messages only and takes no part in comparisons.
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << '"' << r.text << "\" rgba(" << r.color.r << ',' << r.color.g << ',' << r.color.b << ',' << r.color.a
        << ") size " << r.size << (r.bold ? " b" : "") << (r.italic ? " i" : "") << (r.underline ? " u" : "")
        << (r.link.empty() ? "" : " link=" + r.link);
}

}  // namespace engine

namespace {

using engine::Color;
using engine::RichText;
using engine::TextRun;
using engine::TextStyle;

// A run written compactly: text, colour, size, flags "biu", link.
TextRun run(std::string text, Color color = Color::white(), float size = 14, std::string flags = "",
            std::string link = "") {
    TextRun r;
    r.text = std::move(text);
    r.color = color;
    r.size = size;
    r.bold = flags.find('b') != std::string::npos;
    r.italic = flags.find('i') != std::string::npos;
    r.underline = flags.find('u') != std::string::npos;
    r.link = std::move(link);
    return r;
}

const Color kWhite = Color::white();
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
// Turns a colour byte into the 0..1 range the parser yields. A short hex digit is doubled, so the
// final 8 of #0F08 is 0x88 = 136.
constexpr float c255(int v) { return static_cast<float>(v) / 255.0f; }

struct Case {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

TEST(RichText, TagsBecomeStylesThatNestAndRestore) {
    // A closing tag returns to the style around it, and neighbouring text of equal style forms one
    // run, as "ab" does in the nested bold. Percent and signed sizes count from the enclosing
    // size: inside 20, 50% gives 10, +4 gives 24 and -5 gives 15.
    const Case cases[] = {
        {"plain", "hello", {run("hello")}},
        {"empty", "", {}},
        {"bold in the middle", "a<b>b</b>c", {run("a"), run("b", kWhite, 14, "b"), run("c")}},
        {"named and hex colours nest",
         "<color=red>r<color=#00FF00>g</color>r</color>w",
         {run("r", kRed), run("g", kGreen), run("r", kRed), run("w")}},
        {"short and alpha hex",
         "<color=#0F08>x</color><color=#11223344>y</color>",
         {run("x", {0, 1, 0, c255(136)}), run("y", {c255(17), c255(34), c255(51), c255(68)})}},
        {"absolute, percent and relative sizes",
         "<size=20>a<size=50%>b</size><size=+4>c</size><size=-5>d</size></size>e",
         {run("a", kWhite, 20), run("b", kWhite, 10), run("c", kWhite, 24), run("d", kWhite, 15), run("e")}},
        {"tag names ignore case", "<B>x</b><COLOR=Red>y</Color>", {run("x", kWhite, 14, "b"), run("y", kRed)}},
        {"nested bold counts its depth", "<b><b>a</b>b</b>c", {run("ab", kWhite, 14, "b"), run("c")}},
        {"link with quotes and styles inside",
         "go <link=\"42\"><i><u>Pub42end</u></i></link>!",
         {run("go "), run("Pub42end", kWhite, 14, "iu", "42"), run("!")}},
        {"link ids in single quotes or bare",
         "<link='a b'>x</link><link=7>y</link>",
         {run("x", kWhite, 14, "", "a b"), run("y", kWhite, 14, "", "7")}},
        {"tags left open run to the end",
         "<color=red>open <b>still",
         {run("open ", kRed), run("still", kRed, 14, "b")}},
    };
    // A default style must equal the defaults of run(), which are white, size 14 and no flags, or
    // the untagged runs would not match.
    TextStyle base;
    for (const Case& c : cases) EXPECT_EQ(RichText::parse(c.text, base), c.runs) << c.name;
}

TEST(RichText, UnknownMalformedAndUnmatchedTagsStayAsText) {
    // A rejected tag joins the text beside it in one run instead of splitting it. Its closer then
    // has nothing to close and stays as text as well. A stray "<" does not swallow the next tag:
    // in "a < b <b>c" the bold still applies.
    const Case cases[] = {
        {"unknown tag", "<sprite=3>x", {run("<sprite=3>x")}},
        {"unknown tag around styled text",
         "<mark>a<b>b</b></mark>",
         {run("<mark>a"), run("b", kWhite, 14, "b"), run("</mark>")}},
        {"a closer with nothing open", "a</b>b</color>", {run("a</b>b</color>")}},
        {"bad colour value", "<color=#12345>x</color>", {run("<color=#12345>x</color>")}},
        {"unknown colour name", "<color=teal>x", {run("<color=teal>x")}},
        {"bad size value", "<size=big>x<size=+5%>y", {run("<size=big>x<size=+5%>y")}},
        {"a negative size", "<size=-20>x", {run("<size=-20>x")}},
        {"sizes that are no finite number", "<size=inf>x<size=nan>y", {run("<size=inf>x<size=nan>y")}},
        {"value on a flag tag", "<b=1>x", {run("<b=1>x")}},
        {"no closing bracket", "a < b <b>c", {run("a < b "), run("c", kWhite, 14, "b")}},
        {"a bracket inside a tag", "<<b>x</b>", {run("<"), run("x", kWhite, 14, "b")}},
        {"colour without a value", "<color>x", {run("<color>x")}},
    };
    TextStyle base;
    for (const Case& c : cases) EXPECT_EQ(RichText::parse(c.text, base), c.runs) << c.name;
}

TEST(RichText, BaseStyleFillsUntaggedTextAndPlainKeepsTagsAsTyped) {
    TextStyle base;
    base.color = kGreen;
    base.size = 17;
    base.bold = true;
    // The tag changes the colour alone; size and bold still come from the base style.
    EXPECT_EQ(RichText::parse("a<color=red>b", base),
              (std::vector<TextRun>{run("a", kGreen, 17, "b"), run("b", kRed, 17, "b")}));
    EXPECT_EQ(RichText::plain("<b>x</b>", base), (std::vector<TextRun>{run("<b>x</b>", kGreen, 17, "b")}));
}

TEST(RichText, ChatCellMarkupParsesIntoNameLineAndLink) {
    const char* cell =
        "<size=17><color=#B48BD5>Bob</color></size>\r\n<size=15><color=#D9D9D9>see "
        "<color=#025D7D><link=\"42\"><i><u>Pub4x2yend</u></i></link></color></color></size>";
    auto runs = RichText::parse(cell, TextStyle{});
    // The line break between the two size blocks lies outside any tag, so it is a run of its own,
    // with both characters kept. The colours nest, and the innermost one, #025D7D, gives 2, 93 and
    // 125.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Bob");
    EXPECT_EQ(runs[0].size, 17);
    EXPECT_EQ(runs[1].text, "\r\n");
    EXPECT_EQ(runs[2].text, "see ");
    EXPECT_EQ(runs[2].size, 15);
    EXPECT_EQ(runs[3].text, "Pub4x2yend");
    EXPECT_EQ(runs[3].link, "42");
    EXPECT_EQ(runs[3].color, Color(c255(2), c255(93), c255(125), 1));
    EXPECT_TRUE(runs[3].italic && runs[3].underline);
}

}  // namespace
