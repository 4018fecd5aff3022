/*
 * Checks the text form of a vector in both directions: writing joins three numbers with commas,
 * and reading takes such text back. The fixture records what the engine logs during a test, so a
 * rejected text is judged both by the zero vector it yields and by the error it leaves behind.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/text/VectorText.h"

namespace {

using namespace engine::text;
using engine::Vector3;

class VectorTextTest : public testing::Test {
protected:
    void SetUp() override {
        handle_ = engine::Log::addListener([this](const engine::LogMessage& m) {
            log_.push_back((m.kind == engine::LogKind::Error ? "E:" : "?:") + m.text);
        });
    }
    // The listener captures this fixture, so it has to go before log_ is destroyed.
    void TearDown() override { engine::Log::removeListener(handle_); }
    std::vector<std::string> log_;
    int handle_ = 0;
};

TEST_F(VectorTextTest, WritesFloatTextsJoinedByCommas) {
    EXPECT_EQ(vectorText({1.5f, -2.0f, 3.0f}), "1.5,-2,3");
    // Negative zero loses its sign, and 1e7 is written with an exponent.
    EXPECT_EQ(vectorText({-0.0f, 0.1f, 1e7f}), "0,0.1,1E+07");
}

TEST_F(VectorTextTest, ReadsThreeParts) {
    EXPECT_EQ(parseVectorText("1.5,-2,3"), (Vector3{1.5f, -2.0f, 3.0f}));
    EXPECT_EQ(parseVectorText("0,0.1,1E+07"), (Vector3{0.0f, 0.1f, 1e7f}));
    EXPECT_TRUE(log_.empty());
}

TEST_F(VectorTextTest, OtherTextsLogAndGiveTheZeroVector) {
    const char* texts[] = {"1,2", "1,2,3,4", "", "1,2,", "1,x,3", "1,,3"};
    for (const char* text : texts) EXPECT_EQ(parseVectorText(text), (Vector3{0, 0, 0})) << text;
    // Comparing the whole list demands one error per text, in call order, and no other message.
    std::vector<std::string> expected;
    for (const char* text : texts)
        expected.push_back(std::string("E:Invalid string format for Vector3 conversion: ") + text);
    EXPECT_EQ(log_, expected);
}

}  // namespace
