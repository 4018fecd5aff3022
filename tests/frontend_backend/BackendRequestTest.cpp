/*
 * Sends requests through the client's endpoint table and checks how each HTTP reply is sorted into
 * Replied, Refused or TransportFailure, with the reply, JSON and error text that go with it. The
 * fixture first points the address at the in-process back end; a test that needs some other reply
 * sets it on the scripted server and switches with useAddress() before it calls run(). run() steps
 * frames until the coroutine has stored its result, so the checks after it see a finished request.
 * The restart tests use a port that refuses connections and follow the back-off through the
 * warning log.
 */
#include <vector>

#include "ClientFixture.h"
#include "engine/http/Form.h"
#include "engine/json/Record.h"
#include "engine/text/NumberText.h"
#include "frontend/backend/Endpoints.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/backend/VLUtilitu.h"

namespace frontend::testing {
namespace {

namespace ep = frontend::endpoints;

// The member names have to match the JSON keys of a chat line, because reflection reads the fields
// by name.
struct ChatLine {
    std::string SenderName;
    std::string Text;
    ENGINE_REFLECT(ChatLine, SenderName, Text)
};
// The back end sends a bare array; this is the object the client wraps it in, so the member must
// be named like the endpoint's list field.
struct ChatLines {
    std::vector<ChatLine> PackData;
    ENGINE_REFLECT(ChatLines, PackData)
};

using BackendReplies = ClientFixture;

TEST_F(BackendReplies, AWordThenAPlayerRecordThatIsStoredAsReceived) {
    // Nobody has registered this device yet. The word notFound counts as a reply and not as a
    // refusal, so the caller can go on to register.
    Outcome missing = run(ep::Avtorization, {"", "device-1"});
    EXPECT_EQ(missing.outcome, BackendOutcome::Replied);
    EXPECT_EQ(missing.reply, "notFound");

    Outcome made = run(ep::Registration, {"", "device-1", "Игрок 1"});
    EXPECT_EQ(made.outcome, BackendOutcome::Replied);
    EXPECT_EQ(made.reply, "ok");

    Outcome signedIn = run(ep::Avtorization, {"", "device-1"});
    ASSERT_EQ(signedIn.outcome, BackendOutcome::Replied);
    PlayerRecord::store(signedIn.reply);
    // The preference holds the encoded reply itself, not a record written out again from its
    // parsed fields.
    EXPECT_EQ(engine::prefs::Preferences::store().getString("playerData"), VLUtilitu::encodedString(signedIn.reply));
    auto record = PlayerRecord::load();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->id, 1);
    EXPECT_EQ(record->MobileID, "device-1");
    EXPECT_EQ(record->PlayerName, "Игрок 1");
    EXPECT_EQ(record->MapsSlotCount, 1);
}

TEST_F(BackendReplies, AJsonObject) {
    // The order of these posts matters: the player must exist before the pack, and the pack's
    // reply supplies the version that the map upload has to send.
    direct("/Registration", "GoogleID=&MobileID=d&Name=Ann");
    std::string version = direct("/UploadPackBD",
                                 "PlayerID=1&SlotPack=0&PlayerName=Ann&NamePack=P&JSON=%7B%22slotSave"
                                 "%22%3A%5B%7B%22mapID%22%3A1%2C%22mapName%22%3A%22a%22%7D%5D%7D");
    // The reply joins year and month with a bar: 2023|11 splits into 2023 and 11.
    std::string year = version.substr(0, version.find('|')), month = version.substr(version.find('|') + 1);
    direct("/UploadMap", "PlayerID=1&Pack=0&MapID=1&SaveMap=m&SaveDialog=d&Year=" + year + "&Month=" + month);
    ASSERT_EQ(direct("/UploadEnd", "PlayerID=1&SlotPack=0"), "1");

    Outcome event = run(ep::IventSpeedrunLoadData, {1});
    ASSERT_EQ(event.outcome, BackendOutcome::Replied);
    // An object needs no wrapping, so both texts are the same.
    EXPECT_EQ(event.json, event.reply);
    EXPECT_EQ(event.reply.substr(0, 7), "{\"id\":1");
    EXPECT_NE(event.reply.find("\"MapID\":1}"), std::string::npos);
}

TEST_F(BackendReplies, AnArrayIsWrappedUnderItsListField) {
    Outcome none = run(ep::ShatDowenload, {"device"});
    ASSERT_EQ(none.outcome, BackendOutcome::Replied);
    EXPECT_EQ(none.reply, "[]");
    // reply keeps the body as it came; only json is wrapped, which lets the reader below find an
    // object at the top level.
    EXPECT_EQ(none.json, R"({"PackData":[]})");
    auto empty = engine::json::read<ChatLines>(none.json);
    ASSERT_TRUE(empty) << empty.error();
    EXPECT_TRUE(empty.value().PackData.empty());

    backend.appendChatLine("Ann", "привет");
    // DecodeURL would read this text as 42, but the chat has to carry it unchanged.
    backend.appendChatLine("Bob", "Pub4a2bend");
    Outcome lines = run(ep::ShatDowenload, {"device"});
    EXPECT_EQ(lines.json,
              R"({"PackData":[{"SenderName":"Ann","Text":"привет"},{"SenderName":"Bob","Text":"Pub4a2bend"}]})");
    auto parsed = engine::json::read<ChatLines>(lines.json);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed.value().PackData.size(), 2u);
    EXPECT_EQ(parsed.value().PackData[1].Text, "Pub4a2bend");

    // The wrapping name belongs to the endpoint: the same empty array now appears under
    // IventSpeedrunData.
    scripted.answer(200, "[]");
    useAddress(scripted.origin());
    EXPECT_EQ(run(ep::LoadIventSpeedrun, {1}).json, R"({"IventSpeedrunData":[]})");
}

TEST_F(BackendReplies, ErrorWithStatus200IsARefusal) {
    // No player has been registered in this test, so the back end answers the word error with
    // status 200. The body alone makes this a refusal, and it opens the error page once.
    Outcome refused = run(ep::AddSlotMap, {99});
    EXPECT_EQ(refused.outcome, BackendOutcome::Refused);
    EXPECT_EQ(refused.reply, "error");
    EXPECT_EQ(errorPages, 1);

    // A restarting row does not post a refusal again.
    scripted.answer(200, "error");
    useAddress(scripted.origin());
    EXPECT_EQ(run(ep::LoadIventSpeedrun, {1}).outcome, BackendOutcome::Refused);
    // Thirty seconds is longer than the ten-second limit of the back-off, so a scheduled restart
    // would show up here as a second post.
    settle(30.0f);
    EXPECT_EQ(scripted.posts().size(), 1u);
}

TEST_F(BackendReplies, AnErrorStatusWithTheBodyOkIsATransportFailure) {
    // The status outranks the body: the word ok is dropped, reply stays empty and error carries
    // the status line.
    scripted.answer(500, "ok");
    useAddress(scripted.origin());

    Outcome failed = run(ep::MapGrade, {1, "5"});
    EXPECT_EQ(failed.outcome, BackendOutcome::TransportFailure);
    EXPECT_EQ(failed.reply, "");
    EXPECT_EQ(failed.error, "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(errorPages, 0);

    // The error page depends on the endpoint: the same failure leaves it closed for MapGrade above
    // and opens it for UploadEnd.
    EXPECT_EQ(run(ep::UploadEnd, {1, 0}).outcome, BackendOutcome::TransportFailure);
    EXPECT_EQ(errorPages, 1);
}

TEST_F(BackendReplies, AnyOtherWordIsAReplyAndIsNotPostedAgain) {
    // Registration does not check which word it gets, so an unknown one reaches the caller as it
    // is.
    scripted.answer(200, "foo");
    useAddress(scripted.origin());
    Outcome other = run(ep::Registration, {"", "d", "Ann"});
    EXPECT_EQ(other.outcome, BackendOutcome::Replied);
    EXPECT_EQ(other.reply, "foo");
    settle(30.0f);
    EXPECT_EQ(scripted.posts().size(), 1u);
}

TEST_F(BackendReplies, ARecordRowRefusesAReplyThatIsNoRecord) {
    useAddress(scripted.origin());
    // A record with missing fields, a text that is no JSON, and an array: each comes with status
    // 200 and must still be refused.
    for (const char* body : {R"({"id":1})", "garbage", "[]"}) {
        SCOPED_TRACE(body);
        scripted.answer(200, body);
        // Without this, the warning for the first body would also satisfy the check for the later
        // ones.
        h.clearLogs();
        EXPECT_EQ(run(ep::AddMoneyAdvert, {25, 1}).outcome, BackendOutcome::Refused);
        EXPECT_TRUE(h.logged(engine::LogKind::Warning, "/AddMoney answered something that is no player record"));
    }
    // Which plain words may stand in for a record is decided per endpoint: AddSlotMap accepts
    // NOMoney and Avtorization accepts notFound, but Avtorization refuses NOMoney.
    scripted.answer(200, "NOMoney");
    EXPECT_EQ(run(ep::AddSlotMap, {1}).outcome, BackendOutcome::Replied);
    scripted.answer(200, "notFound");
    EXPECT_EQ(run(ep::Avtorization, {"", "d"}).outcome, BackendOutcome::Replied);
    scripted.answer(200, "NOMoney");
    EXPECT_EQ(run(ep::Avtorization, {"", "d"}).outcome, BackendOutcome::Refused);
}

TEST_F(BackendReplies, FieldsGoInTheTablesOrderWrittenByKind) {
    useAddress(scripted.origin());
    // Floats are written with at most seven significant digits, so 12345678 becomes 1.234568E+07.
    // Its plus sign must go out as %2B, since a bare plus in a form body reads as a space.
    run(ep::IventSpeedrunSendTime, {7, "Ann & Bob=1", 12345678.0f});
    run(ep::IventSpeedrunSendTime, {-3, "", 75.5f});
    auto posts = scripted.posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].first, "/IventSpeedrunSendTime");
    EXPECT_EQ(posts[0].second, "PlayerID=7&Name=Ann%20%26%20Bob%3D1&Time=1.234568E%2B07");
    EXPECT_EQ(posts[1].second, "PlayerID=-3&Name=&Time=75.5");
}

TEST_F(BackendReplies, ValuesThatDoNotFitTheRowAreRefusedUnsent) {
    useAddress(scripted.origin());
    // First one value for two fields, then text where a number belongs. Both are caught before
    // anything is posted, which the empty post list confirms.
    EXPECT_EQ(run(ep::AddMoneyAdvert, {25}).outcome, BackendOutcome::Refused);
    EXPECT_EQ(run(ep::AddMoneyAdvert, {"25", 1}).outcome, BackendOutcome::Refused);
    EXPECT_TRUE(h.logged(engine::LogKind::Error, "/AddMoney: the form values do not match the endpoint's fields"));
    EXPECT_TRUE(scripted.posts().empty());
}

TEST_F(BackendReplies, AReportingRowPostsTheErrorReport) {
    // The report takes its username from the stored player record, so the record has to be in
    // place before the request fails.
    PlayerRecord::store(
        R"({"id":1,"GoogleID":"","MobileID":"m","PlayerName":"Ann","Money":0,"MapsSlotCount":1,"LastTimeIventSpeedrun":0})");
    ErrorReport::setAddress(scripted.origin() + "/hooks/token");
    useAddress(scripted.origin());

    scripted.answer(500, "ok");
    EXPECT_EQ(run(ep::IventSpeedrunSendTime, {1, "Ann", 30.0f}).outcome, BackendOutcome::TransportFailure);
    // run() returns as soon as the request has its result, which can be before the report reaches
    // the server, so the test waits for both posts.
    ASSERT_TRUE(stepUntil([&] { return scripted.posts().size() == 2; }));
    scripted.answer(200, "error");
    EXPECT_EQ(run(ep::IventSpeedrunSendTime, {1, "Ann", 30.0f}).outcome, BackendOutcome::Refused);
    ASSERT_TRUE(stepUntil([&] { return scripted.posts().size() == 4; }));

    // Requests are at indices 0 and 2, and the report that follows each is at 1 and 3.
    auto posts = scripted.posts();
    EXPECT_EQ(posts[1].first, "/hooks/token");
    engine::http::Form transport, refusal;
    transport.add("username", "Ann");
    // A transport failure puts its error text between the label and the version. A refusal has no
    // error text, so that part and its separator are left out.
    transport.add("content", "IventSpeedrunSendTime моя детекция ошибок | HTTP/1.1 500 Internal Server Error | 1.0");
    refusal.add("username", "Ann");
    refusal.add("content", "IventSpeedrunSendTime моя детекция ошибок | 1.0");
    EXPECT_EQ(posts[1].second, transport.encoded());
    EXPECT_EQ(posts[3].second, refusal.encoded());
}

TEST_F(BackendReplies, NoReportIsSentWithoutAnAddress) {
    useAddress(scripted.origin());
    scripted.answer(500, "ok");
    EXPECT_EQ(run(ep::RecoveryDownloadDialog, {2023, "11", 1, 0, 1}).outcome, BackendOutcome::TransportFailure);
    // The fixture has set an empty report address. The wait gives a report time to arrive, so a
    // count of one means that only the request was posted.
    settle(5.0f);
    EXPECT_EQ(scripted.posts().size(), 1u);
}

// A restarting row against a port nobody listens on: each failure is announced with its back-off, the next post
// goes out only when the back-off is over, and once a back end listens there the request gets its reply.
TEST_F(BackendReplies, ARefusedConnectionRestartsWithBackoff) {
    useAddress(refusing.origin());
    auto failures = [&] {
        int count = 0;
        for (const auto& m : h.logs())
            if (m.kind == engine::LogKind::Warning && m.text.starts_with("/Avtorization failed")) ++count;
        return count;
    };
    // Searches from the newest entry backwards, because other messages may have been logged after
    // the failure.
    auto lastFailure = [&] {
        for (auto m = h.logs().rbegin(); m != h.logs().rend(); ++m)
            if (m->text.starts_with("/Avtorization failed")) return m->text;
        return std::string();
    };

    caller->startCoroutine(caller->call(ep::Avtorization, {"", "d"}));
    const float backoffs[] = {0.25f, 0.5f, 1.0f, 2.0f};
    for (int i = 0; i < 4; ++i) {
        // Frames of zero length let real time pass for the connection to fail without using up any
        // of the back-off, which runs on game time.
        ASSERT_TRUE(stepUntil([&] { return failures() == i + 1; }, 0.0f));
        EXPECT_TRUE(lastFailure().ends_with("posting it again in " + engine::text::floatText(backoffs[i]) + " s"))
            << lastFailure();
        // Stops 0.05 s before the back-off ends. The zero-length frames that follow give a post
        // sent too early enough real time to fail and be counted.
        h.step(backoffs[i] - 0.05f);
        for (int frame = 0; frame < 25; ++frame) {
            h.step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(failures(), i + 1) << "posted again before its back-off";
        // Goes past the end of the back-off: in the first round 0.2 s and 0.1 s make 0.3 s,
        // against a back-off of 0.25 s.
        h.step(0.1f);
    }
    EXPECT_FALSE(caller->result);

    // The player is registered directly, so that the request that finally gets through is answered
    // with a record and not with notFound.
    backend.answer("/Registration", "GoogleID=&MobileID=d&Name=Ann", "");
    // The port has to be given up before the new server can listen on it.
    refusing.release();
    laterServer.emplace(backend, "127.0.0.1", refusing.port());
    laterServer->start();
    ASSERT_TRUE(stepUntil([&] { return caller->result.has_value(); }, 0.5f));
    EXPECT_EQ(caller->result->outcome, BackendOutcome::Replied);
    EXPECT_TRUE(PlayerRecord::parse(caller->result->reply));
}

TEST_F(BackendReplies, TheBackoffStopsGrowingAtTenSeconds) {
    useAddress(refusing.origin());
    caller->startCoroutine(caller->call(ep::ShatDowenload, {"d"}));
    ASSERT_TRUE(stepUntil(
        [&] {
            return h.logged(engine::LogKind::Warning, "/ShatDowenload failed") &&
                   h.logs().back().text.ends_with("posting it again in 10 s");
        },
        1.0f));
    // Clearing the log makes the next wait see a new failure. That it announces 10 s again shows
    // the limit has been reached.
    h.clearLogs();
    ASSERT_TRUE(stepUntil([&] { return h.logged(engine::LogKind::Warning, "/ShatDowenload failed"); }, 1.0f));
    EXPECT_TRUE(h.logs().back().text.ends_with("posting it again in 10 s"));
}

TEST_F(BackendReplies, DestroyingTheCallerStopsItsRestarts) {
    useAddress(refusing.origin());
    caller->startCoroutine(caller->call(ep::ShatDowenload, {"d"}));
    ASSERT_TRUE(stepUntil([&] { return h.logged(engine::LogKind::Warning, "/ShatDowenload failed"); }, 0.0f));
    // The coroutine was started on this component and has to end with it. The test must not use
    // caller after this line; settle() steps only the harness.
    h.runtime().destroy(&caller->gameObject());
    h.step();
    // Drops the warnings logged up to and including the destruction, so any found later would come
    // from a restart that survived it.
    h.clearLogs();
    settle(30.0f);
    EXPECT_FALSE(h.logged(engine::LogKind::Warning, "/ShatDowenload failed"));
}

}  // namespace
}  // namespace frontend::testing
