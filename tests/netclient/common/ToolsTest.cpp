/*
 * Checks the id counter, the clock and the MD5 helpers of Tools.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "netclient/common/Tools.h"

namespace netclient {
namespace {

TEST(Tools, NewIdsCountUpByOne) {
    // The counter is shared by the whole process, so other tests may have taken ids; only the
    // lower bound and the steps of one are certain.
    std::int32_t first = Tools::GetNewID();
    EXPECT_GE(first, 1);
    EXPECT_EQ(Tools::GetNewID(), first + 1);
    EXPECT_EQ(Tools::GetNewID(), first + 2);
}

TEST(Tools, UnixTimeIsWholeSecondsSinceTheEpoch) {
    // std::time may read a coarser clock that lags a tick behind, so both bounds come from the system clock.
    auto seconds = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    std::int64_t before = seconds();
    std::int64_t now = Tools::GetUnixTime();
    std::int64_t after = seconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST(Tools, Md5DigestsAndTheirIntHash) {
    struct Case {
        const char* text;
        const char* md5;
        std::int32_t intHash;
    };
    // The int hash is the first four digest bytes read lowest byte first as a signed 32-bit
    // number: for "abc", 90 01 50 98 is 0x98500190, which as a signed int is -1739587184.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", -645128748},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", -1739587184},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "8a669e9418750c81ab90ae159a8ec410", -1801558390},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tools::Crypto::GetMD5(c.text), c.md5) << c.text;
        EXPECT_EQ(Tools::Crypto::GetIntHash(c.text), c.intHash) << c.text;
    }
}

}  // namespace
}  // namespace netclient
