/*
 * Checks counting, cutting, repairing, decoding and encoding of UTF-8 strings. One rule ties the
 * functions together: an ill-formed sequence counts as one code point, reads as U+FFFD and is
 * removed as one unit, so counts agree before and after a repair.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace {

using namespace engine::text;

// Six letters of two bytes each, so a function that counted bytes would give 12.
const std::string kCyrillic = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // "Привет"

TEST(Utf8, CountsCodePoints) {
    EXPECT_EQ(codePointCount(""), 0u);
    EXPECT_EQ(codePointCount("abc"), 3u);
    EXPECT_EQ(codePointCount(kCyrillic), 6u);
    EXPECT_EQ(codePointCount("\xE2\x95\x94\xF0\x9F\x98\x80"), 2u);  // box drawing and an emoji
}

TEST(Utf8, CutsWithoutSplittingASequence) {
    EXPECT_EQ(firstCodePoints(kCyrillic, 2), "\xD0\x9F\xD1\x80");
    EXPECT_EQ(firstCodePoints(kCyrillic, 0), "");
    // A limit beyond the end returns the whole text.
    EXPECT_EQ(firstCodePoints(kCyrillic, 99), kCyrillic);
    EXPECT_EQ(firstCodePoints("a\xF0\x9F\x98\x80z", 2), "a\xF0\x9F\x98\x80");
}

TEST(Utf8, IllFormedSequencesCountAndReplaceAsOneEach) {
    struct Case {
        std::string text;
        std::size_t count;
        std::string valid;
    };
    const std::string r = "\xEF\xBF\xBD";
    // The start of a sequence that could still have become valid is replaced as a whole, so E2 82
    // counts once. Where the second byte already rules the sequence out, each byte counts by
    // itself: ED A0 80 gives three.
    const Case cases[] = {
        {"a\xFF"
         "b",
         3, "a" + r + "b"},
        {"\xD0", 1, r},  // cut short
        {"\xE2\x82"
         "x",
         2, r + "x"},                            // truncated three-byte sequence is one replacement
        {"\xC0\xAF", 2, r + r},                  // overlong form
        {"\xED\xA0\x80", 3, r + r + r},          // surrogate
        {"\xF4\x90\x80\x80", 4, r + r + r + r},  // above U+10FFFF
        {"\x80\x80", 2, r + r},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(isValidUtf8(c.text));
        EXPECT_EQ(codePointCount(c.text), c.count);
        EXPECT_EQ(toValidUtf8(c.text), c.valid);
        EXPECT_TRUE(isValidUtf8(toValidUtf8(c.text)));
    }
    // Cutting does not repair: the truncated sequence takes up one of the two code points and its
    // bytes are kept unchanged.
    EXPECT_EQ(firstCodePoints("\xE2\x82"
                              "xy",
                              2),
              "\xE2\x82"
              "x");
}

TEST(Utf8, WellFormedTextIsKept) {
    // Includes U+10FFFF, the highest code point, and a string with a zero byte inside.
    for (const std::string& text :
         {std::string(), kCyrillic, std::string("\xF4\x8F\xBF\xBF"), std::string("a\0b", 3)}) {
        EXPECT_TRUE(isValidUtf8(text));
        EXPECT_EQ(toValidUtf8(text), text);
    }
}

TEST(Utf8, CodePointsDecodeEncodeAndPopBackSymmetrically) {
    struct Case {
        std::string text;
        std::vector<char32_t> codePoints;
    };
    const Case cases[] = {
        {"a", {U'a'}},
        {"\xD0\x96\xD0\xB8", {U'\u0416', U'\u0438'}},  // Cyrillic "Жи"
        {"\xE2\x95\x90", {U'\u2550'}},                 // box drawing
        {"\xF0\x9F\x98\x80", {U'\U0001F600'}},
        {"a\xFF"
         "b",
         {U'a', 0xFFFD, U'b'}},  // an ill-formed byte reads as U+FFFD
        {"\xE2\x82"
         "x",
         {0xFFFD, U'x'}},  // a cut sequence is one replacement
    };
    for (const auto& c : cases) {
        std::vector<char32_t> decoded;
        // The loop has no step of its own: nextCodePoint must move the position forward, on
        // ill-formed input as well, or the loop would not end.
        for (std::size_t at = 0; at < c.text.size();) decoded.push_back(nextCodePoint(c.text, at));
        EXPECT_EQ(decoded, c.codePoints) << c.text;

        std::string encoded;
        for (char32_t cp : c.codePoints) appendCodePoint(encoded, cp);
        // Decoding and encoding again gives the same result as a repair, so ill-formed input
        // returns as U+FFFD and not as its original bytes.
        EXPECT_EQ(encoded, toValidUtf8(c.text));

        std::string shrinking = c.text;
        // Each pop must lower the count by exactly one, also when the last unit is a broken
        // sequence, and the string must be empty after the final one.
        for (std::size_t left = c.codePoints.size(); left > 0; --left) {
            EXPECT_EQ(codePointCount(shrinking), left);
            popLastCodePoint(shrinking);
        }
        EXPECT_TRUE(shrinking.empty());
    }
    std::string surrogate;
    // A surrogate has no valid UTF-8 form, so the encoder writes U+FFFD in its place.
    appendCodePoint(surrogate, 0xD800);
    EXPECT_EQ(surrogate, "\xEF\xBF\xBD");
}

}  // namespace
