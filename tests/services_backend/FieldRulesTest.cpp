/*
 * Checks fieldAllowed by itself, without a back end, against a table of field names and values.
 * Most length limits appear as a pair, the longest value allowed and one byte more.
 */
#include <string>

#include <gtest/gtest.h>

#include "services/backend/FieldRules.h"

namespace backend {
namespace {

TEST(FieldRules, EachFieldHasItsLengthAndOnlyFreeTextHoldsControlBytes) {
    struct Case {
        std::string name;
        std::string value;
        bool allowed;
    };
    // Built by count, because a string made from the literal "\0" would end at the zero byte and
    // be empty.
    const std::string nul(1, '\0');
    // The long SaveMap value is 4 MiB less 2 bytes plus a newline and a zero byte, so it meets the
    // limit exactly and holds control bytes too.
    const Case cases[] = {
        {"MobileID", std::string(128, 'd'), true},
        {"MobileID", std::string(129, 'd'), false},
        {"MobileID", "device" + nul, false},
        {"GoogleID", "id\n", false},
        {"GoogleID", "", true},
        {"Name", std::string(64, 'n'), true},
        {"Name", std::string(65, 'n'), false},
        {"Name", "Ann\t", false},
        {"PlayerID", "1\x7F", false},
        {"MapSlotID", "0Map-1\r", false},
        {"NamePack", std::string(256, 'p'), true},
        {"NamePack", std::string(257, 'p'), false},
        {"text", std::string(4096, 't'), true},
        {"text", std::string(4097, 't'), false},
        {"text", "two\nlines", true},
        {"JSON", std::string(256 * 1024, ' '), true},
        {"JSON", std::string(256 * 1024 + 1, ' '), false},
        {"SaveMap", std::string(4 * 1024 * 1024 - 2, 'm') + "\n" + nul, true},
        {"SaveMap", std::string(4 * 1024 * 1024 + 1, 'm'), false},
        {"SaveDialog", std::string(4 * 1024 * 1024 + 1, 'd'), false},
        {"SaveDialog", "line\tline", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " of " + std::to_string(c.value.size()) + " bytes");
        EXPECT_EQ(fieldAllowed(c.name, c.value), c.allowed);
    }
}

}  // namespace
}  // namespace backend
