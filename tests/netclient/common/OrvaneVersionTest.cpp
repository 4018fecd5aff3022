/*
 * Checks the text form of OrvaneVersion, which must not depend on the global locale.
 */
#include <gtest/gtest.h>

#include "netclient/common/OrvaneClientCore.h"
#include "netclient/common/OrvaneVersion.h"
#include "tests/netclient/DecimalCommaLocale.h"

namespace netclient {
namespace {

TEST(OrvaneVersion, TextJoinsMajorMinorAndType) {
    EXPECT_EQ(OrvaneVersion(0.9f, 15, "").ToString(), "0.9.15");
    EXPECT_EQ(OrvaneVersion(0.9f, 15, "beta").ToString(), "0.9.15.beta");
    EXPECT_EQ(OrvaneVersion(2, 0, "").ToString(), "2.0");
    EXPECT_EQ(OrvaneClientCore::Version.ToString(), "0.9.15");
}

TEST(OrvaneVersion, DecimalCommaBecomesAPoint) {
    // Lasts to the end of the test; a stream created meanwhile would write 0.9 as "0,9", giving
    // "0,9.15" if the comma were kept.
    testing::DecimalCommaLocale comma;
    EXPECT_EQ(OrvaneVersion(0.9f, 15, "").ToString(), "0.9.15");
    EXPECT_EQ(OrvaneVersion(1.25f, 3, "rc").ToString(), "1.25.3.rc");
}

}  // namespace
}  // namespace netclient
