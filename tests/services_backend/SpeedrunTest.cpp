/*
 * Follows a speedrun event through its life: it starts on a published pack, collects times, ends,
 * and pays by place through /AddMoney, which also pays for adverts. Requests go through the
 * fixture's post(), and time moves when a test adds to now, so a week passes without waiting.
 * snapshot() is compared before and after refused requests to show that they changed nothing.
 */
#include "BackendFixture.h"
#include "services/backend/Speedruns.h"

namespace backend::testing {
namespace {

class Speedrun : public BackendFixture {
protected:
    std::string ann, bob, cid;
    // The sign-up order fixes the ids that the expected replies spell out: Ann is 1, Bob 2 and Cid
    // 3.
    void SetUp() override {
        BackendFixture::SetUp();
        ann = signUp("a", "Ann");
        bob = signUp("b", "Bob");
        cid = signUp("c", "Cid");
    }
    std::string sendTime(const std::string& player, const std::string& time) {
        return post("/IventSpeedrunSendTime", {{"PlayerID", player}, {"Name", "n"}, {"Time", time}});
    }
    // Reads the balance from a fresh sign-in record instead of an /AddMoney reply, so it shows
    // what was kept. The 8 skips the text "Money": and the value runs to the next comma.
    std::string money(const std::string& player) {
        std::string device = player == ann ? "a" : player == bob ? "b" : "c";
        std::string record = post("/Avtorization", {{"GoogleID", ""}, {"MobileID", device}});
        auto at = record.find("\"Money\":") + 8;
        return record.substr(at, record.find(',', at) - at);
    }
};

// First place gets 300 however many take part, and the next places shrink by (n - 1) / n: with
// five, 300 * 4 / 5 = 240 and 240 * 4 / 5 = 192; with three, 300 * 2 / 3 = 200.
TEST(SpeedrunAwards, EachPlaceTakesItsShareOfWhatIsLeft) {
    using V = std::vector<std::int32_t>;
    EXPECT_EQ(Speedruns::awards(0), V{});
    EXPECT_EQ(Speedruns::awards(1), V{300});
    EXPECT_EQ(Speedruns::awards(3), (V{300, 200, 134}));
    EXPECT_EQ(Speedruns::awards(5), (V{300, 240, 192, 153, 123}));
}

TEST_F(Speedrun, NoEventRunsWithoutAPublishedPack) {
    EXPECT_EQ(post("/IventSpeedrunLoadData", {{"PlayerID", ann}}), "error");
    EXPECT_EQ(post("/LoadIventSpeedrun", {{"PlayerID", ann}}), "error");
    EXPECT_EQ(sendTime(ann, "10"), "error");
}

TEST_F(Speedrun, TheEventRunsOnTheMostPlayedPackForAWeek) {
    publish(ann, "A", {1});
    publish(bob, "B", {1});
    post("/AddPlayCount", {{"MapID", "2"}});
    now += 5;
    // The first request starts the event, so TimeStart is the moment of the call and TimeEnd is
    // 604800 seconds, seven days, later. The second request, 100 seconds on, moves TimeNow and
    // nothing else. Map 2 wins by its single counted play.
    EXPECT_EQ(post("/IventSpeedrunLoadData", {{"PlayerID", cid}}),
              R"({"id":1,"Save":"","TimeEnd":1700604805,"TimeNow":1700000005,"TimeStart":1700000005,"MapID":2})");
    now += 100;
    EXPECT_EQ(post("/IventSpeedrunLoadData", {{"PlayerID", cid}}),
              R"({"id":1,"Save":"","TimeEnd":1700604805,"TimeNow":1700000105,"TimeStart":1700000005,"MapID":2})");
}

TEST_F(Speedrun, TheBoardListsEachPlayersBestTimeFastestFirst) {
    publish(ann, "A", {1});
    post("/IventSpeedrunLoadData", {{"PlayerID", ann}});
    EXPECT_EQ(sendTime(ann, "75.5"), "ok");
    EXPECT_EQ(sendTime(bob, "60.25"), "ok");
    // Slower than Ann's 75.5, so it is accepted but does not replace her time. It still uses up an
    // id, which is why Cid's entry is 4 and not 3.
    EXPECT_EQ(sendTime(ann, "80"), "ok");
    EXPECT_EQ(sendTime(cid, "1.234568E+07"), "ok");
    EXPECT_EQ(post("/LoadIventSpeedrun", {{"PlayerID", ann}}),
              R"([{"id":2,"PlayerID":2,"Name":"Bob","Time":60.25},{"id":1,"PlayerID":1,"Name":"Ann","Time":75.5},)"
              R"({"id":4,"PlayerID":3,"Name":"Cid","Time":12345680.0}])");

    std::string before = snapshot();
    // Each of these must be refused, including text that parses as a number but is not a usable
    // time: zero, negatives, infinity, not-a-number and 1e99.
    for (const char* bad : {"", "0", "-3", "fast", "1,5", "inf", "nan", "1e99"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(sendTime(ann, bad), "error");
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Speedrun, AFinishedEventPaysEachPlaceOnce) {
    publish(ann, "A", {1});
    post("/IventSpeedrunLoadData", {{"PlayerID", ann}});
    sendTime(ann, "30");
    sendTime(bob, "20");
    sendTime(cid, "40");
    EXPECT_EQ(post("/LoadIventSpeedrunNagrada", {{"PlayerID", ann}, {"LastIventSpeed", "1"}}),
              "error");  // still running
    EXPECT_EQ(post("/AddMoney", {{"Money", "200"}, {"PlayerID", ann}}), "error");

    // Adding exactly kEventSeconds is enough for the next load to report event 2; the finished one
    // stays readable under its id, 1.
    now += Speedruns::kEventSeconds;
    EXPECT_NE(post("/IventSpeedrunLoadData", {{"PlayerID", ann}}).find("{\"id\":2,"), std::string::npos);
    EXPECT_EQ(post("/LoadIventSpeedrunNagrada", {{"PlayerID", ann}, {"LastIventSpeed", "1"}}),
              R"([{"id":2,"PlayerID":2,"Name":"Bob","Time":20.0},{"id":1,"PlayerID":1,"Name":"Ann","Time":30.0},)"
              R"({"id":3,"PlayerID":3,"Name":"Cid","Time":40.0}])");

    // Three players finished, so the places pay 300, 200 and 134. A claim must match the
    // claimant's own place: Bob's 20 seconds earn 300, Ann's 30 earn 200.
    EXPECT_EQ(post("/AddMoney", {{"Money", "300"}, {"PlayerID", ann}}), "error");  // first place is Bob's
    EXPECT_NE(post("/AddMoney", {{"Money", "200"}, {"PlayerID", ann}}).find("\"Money\":200,"), std::string::npos);
    // The same claim again, as after a lost reply: the record, not a second credit.
    EXPECT_NE(post("/AddMoney", {{"Money", "200"}, {"PlayerID", ann}}).find("\"Money\":200,"), std::string::npos);
    EXPECT_EQ(money(ann), "200");
    EXPECT_NE(post("/AddMoney", {{"Money", "300"}, {"PlayerID", bob}}).find("\"Money\":300,"), std::string::npos);
    // One more than the 134 due for third place: the claim is refused outright, not cut down, and
    // the balance stays 0.
    EXPECT_EQ(post("/AddMoney", {{"Money", "135"}, {"PlayerID", cid}}), "error");
    EXPECT_EQ(money(cid), "0");
}

TEST_F(Speedrun, TheTestControlIsServedOnlyWhenAskedFor) {
    publish(ann, "A", {1});
    EXPECT_EQ(post("/TestIventSpeedrun", {{"Action", "close"}}), "error");

    BackendOptions options;
    options.databasePath = dbPath.string();
    options.clock = [this] { return now; };
    options.testControls = true;
    // The first Backend is released before a second one opens the same database file. Ann's pack
    // is still there, and the clock lambda reads the fixture's now, so later changes to it reach
    // the new instance.
    backend.reset();
    backend = std::make_unique<Backend>(options);
    for (Fields bad : {Fields{{"Action", "open"}, {"MapID", "9"}, {"Seconds", "60"}},
                       Fields{{"Action", "open"}, {"MapID", "1"}, {"Seconds", "0"}},
                       Fields{{"Action", "open"}, {"MapID", "1"}}, Fields{{"Action", "restart"}}}) {
        EXPECT_EQ(post("/TestIventSpeedrun", bad), "error");
    }
    EXPECT_EQ(post("/TestIventSpeedrun", {{"Action", "open"}, {"MapID", "1"}, {"Seconds", "60"}}), "ok");
    EXPECT_EQ(post("/IventSpeedrunLoadData", {{"PlayerID", ann}}),
              R"({"id":1,"Save":"","TimeEnd":1700000060,"TimeNow":1700000000,"TimeStart":1700000000,"MapID":1})");
    EXPECT_EQ(sendTime(bob, "42"), "ok");
    now += 10;
    // Closing ends the event at once: its board is the finished one, and the next request starts a new event.
    EXPECT_EQ(post("/TestIventSpeedrun", {{"Action", "close"}}), "ok");
    EXPECT_EQ(post("/LoadIventSpeedrunNagrada", {{"PlayerID", bob}, {"LastIventSpeed", "1"}}),
              R"([{"id":1,"PlayerID":2,"Name":"Bob","Time":42.0}])");
    // With the test event closed, a normal one starts at the current time and again lasts a week:
    // 1700000010 + 604800 = 1700604810.
    EXPECT_EQ(post("/IventSpeedrunLoadData", {{"PlayerID", ann}}),
              R"({"id":2,"Save":"","TimeEnd":1700604810,"TimeNow":1700000010,"TimeStart":1700000010,"MapID":1})");
}

TEST_F(Speedrun, AnAdvertPaysTwentyFiveAndARepeatWithinHalfAMinuteIsTheSameAdvert) {
    EXPECT_NE(post("/AddMoney", {{"Money", "25"}, {"PlayerID", ann}}).find("\"Money\":25,"), std::string::npos);
    now += 10;
    EXPECT_NE(post("/AddMoney", {{"Money", "25"}, {"PlayerID", ann}}).find("\"Money\":25,"), std::string::npos);
    // Now 40 seconds after the credit and 30 after the repeat, so this counts as a new advert and
    // the balance goes from 25 to 50.
    now += 30;
    EXPECT_NE(post("/AddMoney", {{"Money", "25"}, {"PlayerID", ann}}).find("\"Money\":50,"), std::string::npos);

    std::string before = snapshot();
    // No event has run, so 25 is the one amount that can be claimed here, and it has to be written
    // as a plain whole number: 25.0 is refused.
    for (const char* amount : {"26", "1000000", "0", "-25", "25.0"}) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(post("/AddMoney", {{"Money", amount}, {"PlayerID", ann}}), "error");
    }
    EXPECT_EQ(post("/AddMoney", {{"Money", "25"}, {"PlayerID", "99"}}), "error");
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace backend::testing
