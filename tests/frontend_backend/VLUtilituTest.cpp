/*
 * Checks the text helpers by round trips and by bad input: ids hidden among letters, Base64 text
 * and vectors. Each decoder has its own answer for input it can't read: DecodeURL gives 0,
 * decodedString gives the word error, and StringToVector3 gives a zero vector and logs an error.
 */
#include <cctype>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/testing/Harness.h"
#include "frontend/backend/VLUtilitu.h"

namespace frontend {
namespace {

// The characters at the even indices carry the padded id; every other one is a drawn letter.
std::string carried(const std::string& body) {
    // For example, OaOb5c gives OO5.
    std::string out;
    for (std::size_t i = 0; i < body.size(); i += 2) out.push_back(body[i]);
    return out;
}

// The cast is needed because isalpha is undefined for negative char values.
bool noiseIsLetters(const std::string& body) {
    for (std::size_t i = 1; i < body.size(); i += 2)
        if (!std::isalpha(static_cast<unsigned char>(body[i]))) return false;
    return true;
}

TEST(VLUtilitu, EncodeURLPadsShortIdsWithLettersOAndAddsNoise) {
    // A fixed seed makes the drawn letters, and so the inequality at the end, the same in each
    // run.
    engine::Random::initState(7);
    struct Case {
        std::int32_t id;
        std::string carried;
    };
    // Ids are padded to eight characters: 1234567 gets one O, while ids of eight or more digits
    // get none.
    const Case cases[] = {
        {5, "OOOOOOO5"},        {0, "OOOOOOO0"},          {1234567, "O1234567"},
        {12345678, "12345678"}, {123456789, "123456789"}, {2147483647, "2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::string body = VLUtilitu::EncodeURL(c.id);
        // One letter of noise follows each carried character, so the id 5 makes a body of 16
        // characters.
        EXPECT_EQ(body.size(), 2 * c.carried.size());
        EXPECT_EQ(carried(body), c.carried);
        EXPECT_TRUE(noiseIsLetters(body)) << body;
        EXPECT_EQ(VLUtilitu::DecodeURL(body), c.id);
    }
    // Each call draws new noise, so the same id gives different bodies.
    EXPECT_NE(VLUtilitu::EncodeURL(5), VLUtilitu::EncodeURL(5));
}

TEST(VLUtilitu, DecodeURLJoinsTheDigits) {
    // All characters but digits are skipped, even a minus sign, so -5 gives 5. 2147483648 is one
    // more than a 32-bit int can hold and gives 0, just like a text without digits.
    const std::pair<std::string, std::int32_t> cases[] = {
        {"", 0},
        {"OaObend", 0},
        {"4x2y", 42},
        {"Pub4a2bend", 42},
        {"-5", 5},
        {"0001", 1},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"99999999999", 0},
    };
    for (const auto& [text, id] : cases) EXPECT_EQ(VLUtilitu::DecodeURL(text), id) << text;
}

TEST(VLUtilitu, DecodedStringGivesErrorForInvalidBase64) {
    // Decoding is strict: missing padding, a foreign character or white space at either end gives
    // error. The empty text is valid and stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"SGVsbG8=", "Hello"},
        {"SGVsbG8", "error"},
        {"SGVs*G8=", "error"},
        {" SGVsbG8=", "error"},
        {"SGVsbG8=\n", "error"},
        {"/w==", "\xEF\xBF\xBD"},  // a byte that is no UTF-8 reads as U+FFFD
    };
    for (const auto& [text, decoded] : cases) EXPECT_EQ(VLUtilitu::decodedString(text), decoded) << text;
}

TEST(VLUtilitu, EncodedStringRoundTripsAnyText) {
    EXPECT_EQ(VLUtilitu::encodedString("Hello"), "SGVsbG8=");
    EXPECT_EQ(VLUtilitu::encodedString(""), "");
    // The texts of one, two and three bytes cover the Base64 endings with two, one and no padding
    // characters.
    for (const std::string text : {"{\"id\":7}", "Игрок: Привет, мир ✓", "a", "ab", "abc", "\r\n\t"})
        EXPECT_EQ(VLUtilitu::decodedString(VLUtilitu::encodedString(text)), text);
}

TEST(VLUtilitu, VectorTextsRoundTripAndBadTextGivesZero) {
    engine::testing::Harness h;
    EXPECT_EQ(VLUtilitu::Vector3ToString({1.5f, -2.0f, 0.1f}), "1.5,-2,0.1");
    engine::Vector3 v = VLUtilitu::StringToVector3("1.5,-2,0.1");
    // Exact comparison works because the written text parses back to the same float, even for 0.1.
    EXPECT_EQ(v.x, 1.5f);
    EXPECT_EQ(v.y, -2.0f);
    EXPECT_EQ(v.z, 0.1f);
    for (const char* bad : {"1,2", "1,2,3,4", "a,b,c", ""}) {
        SCOPED_TRACE(bad);
        // The message for the empty text is just the common prefix, which a message left from an
        // earlier round would also match.
        h.clearLogs();
        engine::Vector3 zero = VLUtilitu::StringToVector3(bad);
        EXPECT_EQ(zero.x, 0.0f);
        EXPECT_EQ(zero.y, 0.0f);
        EXPECT_EQ(zero.z, 0.0f);
        EXPECT_TRUE(
            h.logged(engine::LogKind::Error, std::string("Invalid string format for Vector3 conversion: ") + bad));
    }
}

}  // namespace
}  // namespace frontend
