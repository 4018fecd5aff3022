/*
 * Checks the conversion between a colour and its "#RRGGBB" text. Writing rounds and clamps each
 * channel and drops alpha; reading accepts exactly that shape and yields an opaque colour.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/text/ColourText.h"

namespace {

using namespace engine::text;
using engine::Color;

TEST(ColourText, ChannelsTimes255RoundedHalfToEvenAndClampedAlphaLeftOut) {
    struct Case {
        float r, g, b;
        const char* text;
    };
    // The row with 2.5 and 3.5 tells half-to-even from half-up: they become 02 and 04, not 03 and
    // 04. Channels outside 0 to 1 are clamped, and NaN is written as 00.
    const Case cases[] = {
        {1.0f, 0.0f, 0.0f, "#FF0000"},
        {0.0f, 1.0f, 0.03f, "#00FF08"},  // 7.65 -> 8
        {0.5f, 0.5f, 0.5f, "#808080"},   // 127.5 -> 128, the even neighbour
        {0.498039216f, 0.0f, 0.0f, "#7F0000"},
        {2.5f / 255.0f, 3.5f / 255.0f, 0.0f, "#020400"},
        {-0.2f, 1.7f, std::numeric_limits<float>::quiet_NaN(), "#00FF00"},
        {0.85098f, 0.85098f, 0.85098f, "#D9D9D9"},
        {0.70588f, 0.5451f, 0.83529f, "#B48BD5"},
    };
    // The alpha of 0.25 must leave no trace in the text.
    for (const auto& c : cases) EXPECT_EQ(colourText(Color(c.r, c.g, c.b, 0.25f)), c.text) << c.text;
}

TEST(ColourText, ParsesSixHexDigitsOfEitherCase) {
    auto colour = parseColourText("#ff8000");
    ASSERT_TRUE(colour);
    EXPECT_FLOAT_EQ(colour->r, 1.0f);
    // Hex 80 is 128, so the channel is 128/255, slightly more than one half.
    EXPECT_FLOAT_EQ(colour->g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(colour->b, 0.0f);
    EXPECT_EQ(colour->a, 1.0f);
    EXPECT_EQ(parseColourText("#B48BD5"), parseColourText("#b48bd5"));
}

TEST(ColourText, WrittenTextReadsBackToTheSameText) {
    for (const char* text : {"#000000", "#FFFFFF", "#025D7D", "#7F8081", "#010203"}) {
        auto colour = parseColourText(text);
        ASSERT_TRUE(colour) << text;
        EXPECT_EQ(colourText(*colour), text);
    }
}

TEST(ColourText, RejectsOtherTexts) {
    // The short three-digit form and the eight-digit form with alpha are refused as well.
    for (const char* text :
         {"", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#FF00 0", " #FF0000", "red", "#F00", "#FF0000FF"})
        EXPECT_FALSE(parseColourText(text)) << '"' << text << '"';
}

}  // namespace
