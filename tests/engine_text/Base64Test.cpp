/*
 * Checks Base64 in both directions: known pairs, round trips of arbitrary bytes, and texts the
 * decoder must refuse.
 */
#include <gtest/gtest.h>

#include "engine/text/Base64.h"

namespace {

using namespace engine::text;

TEST(Base64, EncodesWithStandardAlphabetAndPadding) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foobar", "Zm9vYmFy"},
        {"\xFF\xFE\xFD", "//79"},
        {"\xFB\xEF", "++8="},
        {"{\"id\":1}", "eyJpZCI6MX0="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
}

TEST(Base64, RoundTripsEveryByteAndCyrillicText) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(base64Decode(base64Encode(all)), all);
    std::string name = "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA \xE2\x88\x9E";  // "Игрок ∞"
    EXPECT_EQ(base64Decode(base64Encode(name)), name);
    // The explicit length keeps the zero byte; built from the bare literal, the string would end
    // after "a".
    EXPECT_EQ(base64Decode(base64Encode(std::string("a\0b", 3))), std::string("a\0b", 3));
}

TEST(Base64, RejectsAnythingButCanonicalText) {
    // Covers wrong lengths, misplaced padding, whitespace and the "-" and "_" of the URL alphabet.
    // "Zh==" has correct padding but sets bits that the single byte "f" leaves unused; only "Zg=="
    // is its canonical form.
    for (const char* text : {"Zg=", "Zg", "Z", "Zm9vY", "Zm9v====", "Zg==Zg==", "=Zg=", "Z===", "====", "Zm9v\n",
                             " Zm9v", "Zm 9v", "Zm9-", "Zm9_", "Zh==", "Zm9=", "\xD0\x96\xD0\x96"})
        EXPECT_FALSE(base64Decode(text)) << '"' << text << '"';
}

}  // namespace
