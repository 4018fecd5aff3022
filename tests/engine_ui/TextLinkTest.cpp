/*
 * Checks which link of a rich text label lies under a screen point, and how large the label wants
 * to be. A test sets a text, works out by hand where its glyphs fall, and probes points on and
 * beside them. Text starts at the upper left corner, and y grows upwards, so the first line lies
 * at the top and later lines have lower y.
 */
#include "UiFixture.h"
#include "engine/ui/FixedTextMetrics.h"
#include "engine/ui/Text.h"

namespace {

using engine::Text;
using engine::TextAnchor;
using engine::Vector2;
using uitest::UiTest;

// Labels of size 20 with the fixed headless metrics: glyphs 10 pixels wide, lines 20 pixels tall.
class TextLinkTest : public UiTest {
protected:
    // With the default rectangle the text starts at x 100 and its first line covers y 380..400,
    // the next 360..380.
    Text& label(const char* text, engine::Rect at = {100, 300, 200, 100}) {
        Text& t = place("label", at).addComponent<Text>();
        t.fontSize = 20;
        t.text = text;
        return t;
    }
};

struct Hit {
    Vector2 point;
    const char* link;  // nullptr: no link there
};

// The label is asked anew for each point, so a text, wrapping or alignment changed between two
// calls must show without a call to lay it out again.
void expectHits(const Text& t, std::initializer_list<Hit> hits) {
    for (const Hit& hit : hits) {
        auto found = t.findLinkAt(hit.point);
        if (hit.link)
            EXPECT_EQ(found, std::optional<std::string>(hit.link)) << hit.point.x << "," << hit.point.y;
        else
            EXPECT_EQ(found, std::nullopt) << hit.point.x << "," << hit.point.y;
    }
}

TEST_F(TextLinkTest, LinkIsHitOnlyOverItsOwnGlyphs) {
    Text& t = label("see <link=\"7\">here</link> now");
    // "see " covers x 100..140 of the line at y 380..400, "here" 140..180.
    expectHits(t, {{{145, 390}, "7"},
                   {{179.9f, 381}, "7"},
                   {{139.9f, 390}, nullptr},
                   {{180, 390}, nullptr},
                   {{150, 379}, nullptr},
                   {{150, 400}, nullptr},
                   {{50, 390}, nullptr}});
}

TEST_F(TextLinkTest, LinkOnALaterLineAfterCarriageReturnAndNewLine) {
    // The pair "\r\n" makes one line break and takes no room, so "bb" covers x 100..120 on the
    // second line.
    Text& t = label("a\r\n<link=x>bb</link>");
    expectHits(t, {{{105, 370}, "x"}, {{115, 361}, "x"}, {{105, 390}, nullptr}, {{125, 370}, nullptr}});
}

TEST_F(TextLinkTest, StylesNestedInsideALinkStayPartOfIt) {
    Text& t = label("<link=n>a<color=red>b<b>c</b></color>d</link>e");
    expectHits(t, {{{105, 390}, "n"}, {{115, 390}, "n"}, {{125, 390}, "n"}, {{135, 390}, "n"}, {{145, 390}, nullptr}});
}

TEST_F(TextLinkTest, UnknownTagsTakeRoomAsTextAndMoveTheLink) {
    // The tag <q> is shown as typed, three glyphs before "ab", which moves the link to x 150..160.
    Text& t = label("<q>ab<link=z>c</link>");
    expectHits(t, {{{155, 390}, "z"}, {{125, 390}, nullptr}});
}

TEST_F(TextLinkTest, WrappedLinkIsFoundOnTheLineItWrappedTo) {
    // Ten glyphs fit in 100 pixels, and "aaaa bbbb " fills them, so the link wraps to x 100..140
    // below. Without wrapping it lies at x 200..240, beyond the label's right edge, and is still
    // found.
    Text& t = label("aaaa bbbb <link=L>cccc</link>", {100, 300, 100, 100});
    ASSERT_EQ(t.layout().lines().size(), 2u);
    expectHits(t, {{{130, 370}, "L"}, {{130, 390}, nullptr}, {{195, 390}, nullptr}});
    t.wordWrap = false;
    expectHits(t, {{{230, 390}, "L"}, {{130, 370}, nullptr}});
}

TEST_F(TextLinkTest, AWordLongerThanTheLineBreaksInside) {
    // Twelve glyphs break into ten and two, and the link goes on over x 100..120 of the second
    // line.
    Text& t = label("<link=w>abcdefghijkl</link>", {100, 300, 100, 100});
    ASSERT_EQ(t.layout().lines().size(), 2u);
    EXPECT_EQ(t.layout().lines()[0].glyphCount, 10u);
    expectHits(t, {{{115, 370}, "w"}, {{135, 370}, nullptr}});
}

TEST_F(TextLinkTest, AlignmentMovesTheLinkWithTheLine) {
    Text& t = label("<link=c>xx</link>");
    t.alignment = TextAnchor::MiddleCenter;
    // One 20-pixel line centred in 200 x 100: x 190..210, y 340..360.
    expectHits(t, {{{195, 350}, "c"}, {{205, 341}, "c"}, {{105, 390}, nullptr}, {{195, 390}, nullptr}});
    // The line now ends at the lower right corner: x 280..300, y 300..320.
    t.alignment = TextAnchor::LowerRight;
    expectHits(t, {{{285, 310}, "c"}, {{195, 350}, nullptr}});
}

TEST_F(TextLinkTest, TallerGlyphsMakeTheWholeLineTaller) {
    Text& t = label("<size=40>A</size><link=s>b</link>");
    // "A" is 20 wide, the line 40 tall; "b" shares the line's height.
    expectHits(t, {{{125, 365}, "s"}, {{115, 365}, nullptr}});
}

TEST_F(TextLinkTest, EmptyLinkIdsAndPlainLabelsHaveNoLinks) {
    // An empty id counts as no link at all. With rich text off, the tags are ordinary glyphs and
    // make no link either.
    Text& t = label("<link=\"\">a</link>b");
    expectHits(t, {{{105, 390}, nullptr}});
    t.text = "<link=x>a</link>";
    t.richText = false;
    expectHits(t, {{{105, 390}, nullptr}});
    t.richText = true;
    expectHits(t, {{{105, 390}, "x"}});
}

TEST_F(TextLinkTest, CanvasScaleAndInstalledMetricsChangeWhereTheLinkIs) {
    Text& t = label("ab<link=k>c</link>");
    canvas->scaleFactor = 2;  // glyphs 20 pixels wide, the label at 200..600, 600..800
    expectHits(t, {{{245, 790}, "k"}, {{225, 790}, nullptr}});
    canvas->scaleFactor = 1;
    // Glyphs are now as wide as the font size, 20 pixels, so the link moves to x 140..160.
    // Installing null brings back the default metrics and x 120..130.
    engine::TextMetrics::install(std::make_shared<engine::FixedTextMetrics>(1.0f, 1.0f));
    expectHits(t, {{{145, 390}, "k"}, {{125, 390}, nullptr}});
    engine::TextMetrics::install(nullptr);
    expectHits(t, {{{125, 390}, "k"}});
}

TEST_F(TextLinkTest, PreferredSizeCountsLinesAndTheWidestOne) {
    Text& t = label("abc\nde");
    EXPECT_FLOAT_EQ(t.preferredWidth(), 30);
    EXPECT_FLOAT_EQ(t.preferredHeight(), 40);
    t.text = "one two three fours";  // 190 unwrapped; wraps in 100 as "one two " / "three " / "fours"
    t.getComponent<engine::RectTransform>()->sizeDelta.x = 100;
    EXPECT_FLOAT_EQ(t.preferredWidth(), 190);
    // The width ignores wrapping, but the height counts wrapped lines, 3 x 20. An empty text has
    // no height, while a trailing line break adds an empty line.
    EXPECT_FLOAT_EQ(t.preferredHeight(), 60);
    t.text = "";
    EXPECT_FLOAT_EQ(t.preferredHeight(), 0);
    t.text = "a\n";
    EXPECT_FLOAT_EQ(t.preferredHeight(), 40);
}

}  // namespace
