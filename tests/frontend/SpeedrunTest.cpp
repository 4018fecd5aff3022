/*
 * Drives the speedrun screen against the fixture's back end: award sums, time texts, the cooldown
 * bar, the boards, the award claim and the start of the event's map. SetUp publishes a two-map
 * pack as Ann and opens an event on it; tests add results with finish, sign in this device's
 * player with playHere and load the screen with open. The event id under kLastEventKey decides
 * whether open looks at a finished event first, so tests of that path write the key before
 * opening.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "OnlineMenuFixture.h"
#include "engine/json/Record.h"
#include "engine/platform/UtcClock.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/speedrun/SpeedrunMessage.h"
#include "level/settings/SettingsEvents.h"
#include "level/time/RunTimeText.h"

namespace menutest {
namespace {

class SpeedrunScreen : public OnlineMenuFixture {
protected:
    frontend::Speedrun* screen = nullptr;
    int packId = 0;
    std::string owner;  // the event pack's owner id

    void SetUp() override {
        packId = publish("Ann", "Race", {"room one", "room two"});
        owner = std::to_string(frontend::PlayerRecord::parse(signIn("Ann"))->id);
        screen = &buildSpeedrun();
        openEvent();
    }
    // The clock source is static, so a fixed one left in place would carry over to later tests in
    // the same process.
    void TearDown() override { engine::UtcClock::setSource({}); }

    // Opens an event of one hour directly on the back end. A second call puts a new event with a
    // new id in place of the running one.
    void openEvent() {
        ASSERT_EQ(
            direct("/TestIventSpeedrun", {{"Action", "open"}, {"MapID", std::to_string(packId)}, {"Seconds", "3600"}}),
            "ok");
    }
    // Signs a player in on this device; their id.
    int playHere(const std::string& name) {
        std::string record = signIn(name);
        frontend::PlayerRecord::store(record);
        return frontend::PlayerRecord::load()->id;
    }
    // Sends a result straight to the back end. The signed-in record is not stored, so the device
    // keeps its own player, and kLastEventKey is left alone.
    void finish(const std::string& name, const std::string& time) {
        auto player = frontend::PlayerRecord::parse(signIn(name));
        ASSERT_EQ(direct("/IventSpeedrunSendTime",
                         {{"PlayerID", std::to_string(player->id)}, {"Name", name}, {"Time", time}}),
                  "ok");
    }
    void open() {
        screen->OpenSpeedrun();
        ASSERT_TRUE(settleLoading());
        h.steps(10);  // the boards redraw 0.1 s after their reply
    }
    // The texts of one column of a board's drawn rows, in place order.
    std::vector<std::string> column(engine::RecyclingList& list,
                                    engine::Ref<engine::Text> frontend::SpeedrunMessage::*field) {
        // Rows are gathered with their cell index and sorted by it, so the result does not depend
        // on the order of cells(). Cells without an object or without a SpeedrunMessage are passed
        // over.
        std::vector<std::pair<int, std::string>> rows;
        for (const auto& cell : list.cells())
            if (engine::GameObject* object = cell.object.get())
                if (auto* row = object->getComponent<frontend::SpeedrunMessage>())
                    rows.push_back({cell.index, (row->*field)->text});
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> texts;
        for (auto& [index, text] : rows) texts.push_back(text);
        return texts;
    }
};

TEST(SpeedrunAwards, EachPlaceTakesOneAndAHalfTimesItsShareOfWhatIsLeft) {
    struct Case {
        std::size_t rows;
        std::vector<std::int32_t> awards;
    };
    // The values fit a pool of 200 per row from which each place removes the rest divided by the
    // row count, and is awarded 1.5 times that share. For 3 rows: 600 / 3 = 200 gives 300; 400 / 3
    // = 133 gives 199.5, rounded to 200; 267 / 3 = 89 gives 133.5, rounded to 134.
    for (const Case& c : {Case{1, {300}}, Case{3, {300, 200, 134}}, Case{5, {300, 240, 192, 153, 123}}}) {
        SCOPED_TRACE(c.rows);
        EXPECT_EQ(frontend::Speedrun::awardsOf(c.rows), c.awards);
    }
}

TEST(SpeedrunTexts, RunTimesAndSpansAreShownAsTheirParts) {
    EXPECT_EQ(level::runTimeText(75.5f), "01:15:500");
    EXPECT_EQ(level::runTimeText(0.25f), "00:00:250");
    EXPECT_EQ(frontend::Speedrun::spanText(1800), "00:30:00");
    // Whole days are dropped: 26 hours, 3 minutes and 4 seconds show as 02:03:04.
    EXPECT_EQ(frontend::Speedrun::spanText(24 * 3600 + 2 * 3600 + 3 * 60 + 4), "02:03:04");
}

TEST_F(SpeedrunScreen, TheCooldownFillsTheBarAndOffersTheAdvertUntilItEnds) {
    playHere("Bob");
    open();
    // Set up after open(), which fills startTime and data itself. With the clock equal to
    // startTime no time has passed since the reply, so the current server time is TimeNow, 5000.
    engine::UtcClock::setSource([] { return std::int64_t{1000}; });
    screen->startTime = 1000;
    screen->data.TimeNow = 5000;
    screen->data.TimeEnd = 5000 + 24 * 3600 + 2 * 3600 + 3 * 60 + 4;
    struct Case {
        std::int32_t left;
        float fill;
        engine::Color colour;
        bool advert;
    };
    // 1800 seconds left fill half the bar, so the full cooldown is 3600 seconds. The colour
    // follows the fill and is pure green at the end.
    for (const Case& c :
         {Case{1800, 0.5f, engine::Color(0.5f, 0.5f, 0, 1), true}, Case{0, 1.0f, engine::Color(0, 1, 0, 1), false}}) {
        SCOPED_TRACE(c.left);
        screen->LastTimeIventSpeedrun = 5000 + c.left;
        h.step();
        EXPECT_FLOAT_EQ(screen->EnergyViev->fillAmount(), c.fill);
        EXPECT_EQ(screen->EnergyViev->color, c.colour);
        EXPECT_EQ(screen->ButtonVievAdd->activeSelf(), c.advert);
        EXPECT_EQ(screen->ButtonVievPlay->activeSelf(), !c.advert);
        if (c.advert) {
            EXPECT_EQ(screen->TimeEnergyViev->text, "00:30:00");
        }
        EXPECT_EQ(screen->TimeViev->text, "02:03:04");
    }
}

TEST_F(SpeedrunScreen, TheCurrentBoardShowsPlacesTimesAndAwardsWithThePlayersOwnRowGreen) {
    finish("Ann", "60");
    finish("Cid", "65.25");
    finish("Bob", "75.5");
    playHere("Bob");
    open();
    EXPECT_NE(screen->startTime, 0);
    engine::RecyclingList& board = *screen->Leaderboard;
    EXPECT_EQ(column(board, &frontend::SpeedrunMessage::ID),
              (std::vector<std::string>{"1", "2", "<color=green>3</color>"}));
    EXPECT_EQ(column(board, &frontend::SpeedrunMessage::NAME),
              (std::vector<std::string>{"Ann", "Cid", "<color=green>Bob</color>"}));
    EXPECT_EQ(column(board, &frontend::SpeedrunMessage::TIME),
              (std::vector<std::string>{"01:00:000", "01:05:250", "<color=green>01:15:500</color>"}));
    EXPECT_EQ(column(board, &frontend::SpeedrunMessage::REWARD),
              (std::vector<std::string>{"300", "200", "<color=green>134</color>"}));
    EXPECT_FALSE(screen->TakeReward->activeSelf());
}

TEST_F(SpeedrunScreen, AFinishedEventsAwardIsClaimedOnceAndTheCurrentBoardFollows) {
    finish("Ann", "60");
    finish("Cid", "65.25");
    finish("Bob", "75.5");
    playHere("Bob");
    open();
    const std::int32_t finishedEvent = screen->data.id;
    // Takes the place of starting the event on this device: MapLoad records the event id under
    // this key, finish() does not.
    store->setInt(frontend::Speedrun::kLastEventKey, finishedEvent);
    openEvent();  // the next event replaces the one Bob took part in

    open();
    EXPECT_TRUE(screen->TakeReward->activeSelf());
    EXPECT_EQ(screen->NagradaViev->text, "134");
    EXPECT_EQ(column(*screen->AwardBoard, &frontend::SpeedrunMessage::REWARD),
              (std::vector<std::string>{"300", "200", "<color=green>134</color>"}));

    const std::int32_t moneyBefore = frontend::PlayerRecord::load()->Money;
    int announced = 0;
    auto handle = level::SettingsEvents::_UpdatePlayerDate.subscribe([&] { ++announced; });
    scripted.script({});
    screen->PickUPNagrada();
    ASSERT_TRUE(settleLoading());
    h.steps(10);
    level::SettingsEvents::_UpdatePlayerDate.unsubscribe(handle);
    EXPECT_EQ(frontend::PlayerRecord::load()->Money, moneyBefore + 134);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(screen->TakeReward->activeSelf());
    EXPECT_NE(screen->data.id, finishedEvent);
    EXPECT_EQ(store->getInt(frontend::Speedrun::kLastEventKey), screen->data.id);
    // Nobody has finished the new event, so a row here would be left over from the old board.
    EXPECT_TRUE(column(*screen->Leaderboard, &frontend::SpeedrunMessage::ID).empty());
}

TEST_F(SpeedrunScreen, APlayerAbsentFromTheFinishedBoardIsSentToTheCurrentOne) {
    finish("Ann", "60");
    playHere("Dee");
    open();
    const std::int32_t finishedEvent = screen->data.id;
    store->setInt(frontend::Speedrun::kLastEventKey, finishedEvent);
    openEvent();
    // The first open() already set startTime; zeroing it makes the later non-zero check prove that
    // the current event was loaded again.
    screen->startTime = 0;
    open();
    // Dee has no row on the finished board and so no award; the key is cleared and the screen goes
    // on to the current event.
    EXPECT_EQ(store->getInt(frontend::Speedrun::kLastEventKey), 0);
    EXPECT_FALSE(screen->TakeReward->activeSelf());
    EXPECT_NE(screen->startTime, 0);
    EXPECT_NE(screen->data.id, finishedEvent);
}

TEST_F(SpeedrunScreen, StartingTheEventCachesItsPackUnderItsOwnKeyAndStartsTheCooldownQuietly) {
    playHere("Bob");
    // Another pack is the current target and this pack's own key holds stale text. The start has
    // to switch MapKeyTarget, replace the stale entry and leave 5|2 as it is.
    store->setString("MapKeyTarget", "5|2");
    store->setString("5|2", "another pack's record");
    store->setString(owner + "|0", "a stale record of this pack");
    open();
    int announced = 0;
    auto handle = level::SettingsEvents::_UpdatePlayerDate.subscribe([&] { ++announced; });
    screen->MapLoad();
    const std::string key = owner + "|0";
    // Waits until the cooldown time has reached the stored player record; the checks below expect
    // the pack to be cached by then.
    ASSERT_TRUE(stepUntil([&] { return frontend::PlayerRecord::load()->LastTimeIventSpeedrun != 0; }));
    level::SettingsEvents::_UpdatePlayerDate.unsubscribe(handle);
    EXPECT_EQ(store->getString("MapKeyTarget"), key);
    EXPECT_EQ(store->getString(key + "|1Save"), "room one");
    EXPECT_EQ(store->getString(key + "|2Save"), "room two");
    EXPECT_EQ(store->getString(key + "|2SaveDialogs"), "dialogs 2 of Race");
    auto cached = engine::json::read<level::PackData>(store->getString(key));
    // The stale text is not JSON, so a successful read shows that the entry was replaced.
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached.value().id, packId);
    EXPECT_EQ(store->getString("5|2"), "another pack's record");
    EXPECT_EQ(store->getString("GameMode"), "Speedrun");
    EXPECT_EQ(store->getInt(key + "|StartSlot"), 0);
    EXPECT_EQ(store->getInt(frontend::Speedrun::kLastEventKey), screen->data.id);
    EXPECT_EQ(announced, 0);
}

}  // namespace
}  // namespace menutest
