/*
 * Runs isValidUtf8 over well-formed and malformed byte sequences.
 */
#include <string>

#include <gtest/gtest.h>

#include "netclient/common/Utf8.h"

namespace netclient {
namespace {

TEST(Utf8, AcceptsWellFormedTextOnly) {
    struct Case {
        const char* name;
        std::string text;
        bool valid;
    };
    // F4 8F BF BF is U+10FFFF, the last code point, and F4 90 would start beyond it. C1 BF would
    // spell 0x7F, which fits one byte, hence overlong. The embedded zero needs the explicit length
    // 3, since a plain literal would end at the zero.
    const Case cases[] = {
        {"empty", "", true},
        {"ascii", "chat", true},
        {"two bytes", "\xC3\xA9", true},
        {"three bytes", "\xE2\x82\xAC", true},
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"lone continuation", "\x80", false},
        {"overlong two bytes", "\xC1\xBF", false},
        {"overlong three bytes", "\xE0\x80\x80", false},
        {"overlong four bytes", "\xF0\x80\x80\x80", false},
        {"above the highest code point", "\xF4\x90\x80\x80", false},
        {"lead byte F5", "\xF5\x80\x80\x80", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"cut sequence", "a\xE2\x82", false},
        {"bad continuation", "\xE2\x28\xAC", false},
        {"embedded zero", std::string("a\0b", 3), true},
    };
    for (const Case& c : cases) EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.name;
}

}  // namespace
}  // namespace netclient
