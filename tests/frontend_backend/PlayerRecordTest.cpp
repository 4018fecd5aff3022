/*
 * Checks that a player record is kept as the exact reply text and is parsed only on reading. The
 * fixture installs an in-memory preference store, which PlayerRecord and the tests share, so a
 * test can look at the raw value or plant a broken one.
 */
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/Harness.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/backend/VLUtilitu.h"

namespace frontend {
namespace {

class PlayerRecordTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    void SetUp() override {
        engine::prefs::Preferences::install(h.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>());
    }
    // Reads the preference directly, so that the check does not depend on PlayerRecord's own
    // reading code.
    std::string stored() const { return engine::prefs::Preferences::store().getString("playerData"); }
};

TEST_F(PlayerRecordTest, StoresTheExactReplyBytes) {
    // The unusual spacing and the unknown Extra field would be lost if the record were parsed and
    // written out again. The comparison with the encoded reply would then fail.
    const std::string reply =
        "{ \"id\": 7, \"GoogleID\": \"g\", \"MobileID\": \"m\", \"PlayerName\": \"Игрок\", \"Money\": 25, "
        "\"MapsSlotCount\": 2, \"LastTimeIventSpeedrun\": 1700003600, \"Extra\": true }";
    EXPECT_FALSE(PlayerRecord::isStored());
    EXPECT_FALSE(PlayerRecord::load());

    PlayerRecord::store(reply);

    EXPECT_EQ(stored(), VLUtilitu::encodedString(reply));
    EXPECT_TRUE(PlayerRecord::isStored());
    auto record = PlayerRecord::load();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->id, 7);
    EXPECT_EQ(record->GoogleID, "g");
    EXPECT_EQ(record->MobileID, "m");
    EXPECT_EQ(record->PlayerName, "Игрок");
    EXPECT_EQ(record->Money, 25);
    EXPECT_EQ(record->MapsSlotCount, 2);
    EXPECT_EQ(record->LastTimeIventSpeedrun, 1700003600);
}

TEST_F(PlayerRecordTest, OnlyACompleteRecordParses) {
    // The last three are near misses: one lacks LastTimeIventSpeedrun, one has its id as a string,
    // and one has no closing brace. A missing field must fail the parse and not be read as zero.
    const char* notRecords[] = {
        "",
        "error",
        "notFound",
        "[]",
        "{}",
        R"({"id":1,"GoogleID":"","MobileID":"m","PlayerName":"a","Money":0,"MapsSlotCount":1})",
        R"({"id":"1","GoogleID":"","MobileID":"m","PlayerName":"a","Money":0,"MapsSlotCount":1,"LastTimeIventSpeedrun":0})",
        R"({"id":1,"GoogleID":"","MobileID":"m","PlayerName":"a","Money":0,"MapsSlotCount":1,"LastTimeIventSpeedrun":0)",
    };
    for (const char* text : notRecords) EXPECT_FALSE(PlayerRecord::parse(text)) << text;
    EXPECT_TRUE(PlayerRecord::parse(
        R"({"id":1,"GoogleID":"","MobileID":"m","PlayerName":"a","Money":0,"MapsSlotCount":1,"LastTimeIventSpeedrun":0})"));
}

TEST_F(PlayerRecordTest, AStoredValueThatIsNoBase64ReadsAsNoRecord) {
    engine::prefs::Preferences::store().setString("playerData", "not base64!");
    // isStored() only tells that a value is present; whether it can be decoded and parsed shows
    // only in load().
    EXPECT_TRUE(PlayerRecord::isStored());
    EXPECT_FALSE(PlayerRecord::load());
}

}  // namespace
}  // namespace frontend
