/*
 * Posts account forms to an in-process back end and compares the text answers: registration,
 * sign-in, the price of a map slot, the speed-run cooldown and the version check. Each test starts
 * on an empty database, so the first account has id 1 and times count from the fixture's start. A
 * request that must change nothing is checked by comparing a snapshot of the tables from before
 * and after it.
 */
#include "BackendFixture.h"

namespace backend::testing {
namespace {

using Accounts = BackendFixture;

TEST_F(Accounts, RegistrationThenSignInGivesThePlayerRecord) {
    // Signing in does not create an account: the same form gives "notFound" before the
    // registration and the record after it.
    EXPECT_EQ(post("/Avtorization", {{"GoogleID", ""}, {"MobileID", "device-1"}}), "notFound");
    EXPECT_EQ(post("/Registration", {{"GoogleID", ""}, {"MobileID", "device-1"}, {"Name", "Игрок_1 a"}}), "ok");
    EXPECT_EQ(post("/Avtorization", {{"GoogleID", ""}, {"MobileID", "device-1"}}),
              R"({"id":1,"GoogleID":"","MobileID":"device-1","PlayerName":"Игрок_1 a","Money":0,"MapsSlotCount":1,)"
              R"("LastTimeIventSpeedrun":0})");
}

TEST_F(Accounts, AGameAccountIsFoundFromAnyDeviceADeviceAccountOnlyFromItsDevice) {
    ASSERT_EQ(post("/Registration", {{"GoogleID", "g-7"}, {"MobileID", "phone"}, {"Name", "Ann"}}), "ok");
    ASSERT_EQ(post("/Registration", {{"GoogleID", ""}, {"MobileID", "tablet"}, {"Name", "Bob"}}), "ok");

    EXPECT_NE(post("/Avtorization", {{"GoogleID", "g-7"}, {"MobileID", "new-phone"}}).find("\"PlayerName\":\"Ann\""),
              std::string::npos);
    // The phone was registered together with g-7, so the device id alone does not open that
    // account. The tablet was registered without a game id and is found by its device.
    EXPECT_EQ(post("/Avtorization", {{"GoogleID", ""}, {"MobileID", "phone"}}), "notFound");
    EXPECT_EQ(post("/Avtorization", {{"GoogleID", ""}, {"MobileID", "other"}}), "notFound");
    EXPECT_NE(post("/Avtorization", {{"GoogleID", ""}, {"MobileID", "tablet"}}).find("\"PlayerName\":\"Bob\""),
              std::string::npos);
}

TEST_F(Accounts, ARepeatedRegistrationFindsTheAccountItMade) {
    ASSERT_EQ(post("/Registration", {{"GoogleID", ""}, {"MobileID", "d"}, {"Name", "Ann"}}), "ok");
    std::string before = snapshot();
    EXPECT_EQ(post("/Registration", {{"GoogleID", ""}, {"MobileID", "d"}, {"Name", "Ann"}}), "ok");
    // "ok" alone would not tell a second account from the first, so the unchanged tables show that
    // no row was added.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Accounts, NamesTheGameWouldNeverSendAreRefused) {
    // Covers empty and blank names, markup, quotes, semicolons and length: "sixteen_letters_" has
    // 16 characters, one more than the accepted "fifteen_letters" below.
    const char* names[] = {
        "",
        "   ",
        "<b>Bold</b>",
        "<color=red>Red</color>",
        "Robert'); DROP TABLE players;--",
        "a\" OR \"1\"=\"1",
        "sixteen_letters_",
        "semi;colon",
    };
    std::string before = snapshot();
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(post("/Registration", {{"GoogleID", ""}, {"MobileID", "d"}, {"Name", name}}), "error");
    }
    EXPECT_EQ(snapshot(), before);
    // The same device with a good name succeeds, so the refusals above came from the names and not
    // from the other fields.
    EXPECT_EQ(post("/Registration", {{"GoogleID", ""}, {"MobileID", "d"}, {"Name", "fifteen_letters"}}), "ok");
}

TEST_F(Accounts, ASlotCostsTwoHundred) {
    std::string id = signUp("d", "Ann");
    EXPECT_EQ(post("/AddSlotMap", {{"PlayerID", id}}), "NOMoney");
    // Eight adverts of 25 make exactly 200, the price of one slot. The clock moves a minute before
    // each of them.
    for (int advert = 0; advert < 8; ++advert) {
        now += 60;
        post("/AddMoney", {{"Money", "25"}, {"PlayerID", id}});
    }
    std::string record = post("/AddSlotMap", {{"PlayerID", id}});
    // The purchase takes the whole balance and raises the slots from 1 to 2, so the next attempt
    // ends in NOMoney again.
    EXPECT_NE(record.find("\"Money\":0,\"MapsSlotCount\":2,"), std::string::npos) << record;
    EXPECT_EQ(post("/AddSlotMap", {{"PlayerID", id}}), "NOMoney");
}

TEST_F(Accounts, TheCooldownStartsForAnHourAndAnAdvertEndsIt) {
    std::string id = signUp("d", "Ann");
    // The clock stands at 1700000000, and an hour of 3600 s gives 1700003600. The closing brace in
    // the pattern makes sure the number ends there.
    EXPECT_NE(post("/LastTimeIventSpeedrunUpdate", {{"PlayerID", id}}).find("\"LastTimeIventSpeedrun\":1700003600}"),
              std::string::npos);
    EXPECT_NE(post("/LastTimeIventSpeedrunReset", {{"PlayerID", id}}).find("\"LastTimeIventSpeedrun\":0}"),
              std::string::npos);
}

TEST_F(Accounts, TheVersionCheckAnswersTheNewestVersion) {
    // The PlayerID here is the text "device", not an account number, and no account exists yet.
    EXPECT_EQ(post("/UpdateApkShek", {{"PlayerID", "device"}}), "0");
}

}  // namespace
}  // namespace backend::testing
