// The speed-run finish: the finish screen with the time, and the upload of the time with its error reports.

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LevelFixture.h"
#include "engine/ui/Text.h"
#include "frontend/backend/BackendAddress.h"
#include "frontend/backend/ErrorReport.h"
#include "frontend/backend/PlayerRecord.h"
#include "tests/engine_http/LocalServer.h"

namespace playtest {
namespace {

// Answers every post with the scripted body and keeps path and body of what was posted.
class UploadServer {
public:
    UploadServer() {
        local.server.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on the server's thread while the test reads on its own, so both
            // sides take this mutex before touching the body or the lists.
            std::lock_guard lock(mutex_);
            // The form body is appended like a query, giving one comparable string such as
            // "/IventSpeedrunSendTime?PlayerID=41&Name=Ann&Time=12.5".
            posts_.push_back(req.path + "?" + req.body);
            // A report is kept in both lists, so a refused upload and its report count as two
            // posts.
            if (req.path == "/hooks") reports_.push_back(req.get_param_value("content"));
            // Reports get "ok" whatever the script says; a scripted "error" reaches the upload
            // alone.
            res.set_content(req.path == "/hooks" ? "ok" : body_, "text/plain");
        });
        local.start();
    }
    std::string origin() { return "http://127.0.0.1:" + std::to_string(local.port()); }
    void answer(std::string body) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }
    // Returns a copy made under the lock, so the caller can go through it while further posts
    // arrive.
    std::vector<std::string> posts() {
        std::lock_guard lock(mutex_);
        return posts_;
    }
    std::vector<std::string> reports() {
        std::lock_guard lock(mutex_);
        return reports_;
    }

private:
    std::mutex mutex_;
    std::string body_ = "ok";
    std::vector<std::string> posts_;
    std::vector<std::string> reports_;

public:
    // Last, so that it is destroyed first: its thread may still be answering a request, and the answer uses the
    // members above.
    engine::http::testing::LocalServer local;
};

// Listed as the first base of the test class, so it is built before the level and destroyed after
// it. The server thus outlives level objects that may still be sending.
struct WithServer {
    UploadServer server;
    engine::http::testing::RefusingPort refusing;
};

class SpeedrunUpload : public WithServer, public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The address is asked for through a callback, so a test can replace it after SetUp. The
        // report address is set separately and keeps pointing at this server.
        frontend::BackendAddress::setSource([this] { return server.origin(); });
        frontend::ErrorReport::setAddress(server.origin() + "/hooks");
        frontend::PlayerRecord::store(
            R"({"id":41,"GoogleID":"g","MobileID":"m","PlayerName":"Ann","Money":0,"MapsSlotCount":1,)"
            R"("LastTimeIventSpeedrun":0})");
        storePack("Speedrun", {11, 12}, 1);
    }
    // Both settings outlive the test object, and the callback holds a pointer to it; left in
    // place, it would dangle in the next test.
    void TearDown() override {
        frontend::BackendAddress::setSource({});
        frontend::ErrorReport::setAddress("");
        LevelFixture::TearDown();
    }

    // Finishes the last map at 12.5 s and steps, with real time for the network, until `posts` arrived.
    void finishAndWait(std::size_t posts) {
        play().timer = 12.5f;
        loader().Finish();
        // Gives up after 4000 rounds of at least 1 ms each, so a missing post fails the caller's
        // check instead of hanging. The zero step lets the game handle network results without
        // advancing game time.
        for (int i = 0; i < 4000 && server.posts().size() < posts; ++i) {
            h.step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The server records a post before the client has its answer, so a few more steps give the
        // client a chance to handle that answer.
        h.steps(5, 0.0f);
    }
};

TEST_F(SpeedrunUpload, LastMapShowsTheTimeAndPostsItOnce) {
    finishAndWait(1);
    EXPECT_EQ(server.posts(), std::vector<std::string>{"/IventSpeedrunSendTime?PlayerID=41&Name=Ann&Time=12.5"});
    EXPECT_TRUE(h.logged(engine::LogKind::Log, "12.5"));
    EXPECT_TRUE(hub().FinishUI->activeSelf());
    EXPECT_FALSE(hub().restartFinish->activeSelf());
    EXPECT_TRUE(hub().FinishTimerSpeedrun->gameObject().activeSelf());
    // The same 12.5 s appears in two forms: minutes, seconds and milliseconds on screen, and the
    // plain number in the post.
    EXPECT_EQ(hub().FinishTimerSpeedrun->text, "00:12:500");
    EXPECT_FALSE(loader().TimeViev->gameObject().activeSelf());

    loader().Finish();
    h.steps(20, 0.0f);
    EXPECT_EQ(server.posts().size(), 1u) << "one finish per level load";
}

TEST_F(SpeedrunUpload, RefusalIsReportedWithTheVersion) {
    server.answer("error");
    // Waits for two posts: the refused upload and the report about it. A repeated upload would
    // make the count three.
    finishAndWait(2);
    const std::vector<std::string> posts = server.posts();
    ASSERT_EQ(posts.size(), 2u) << "no retry";
    EXPECT_EQ(server.reports(), std::vector<std::string>{"IventSpeedrunSendTime моя детекция ошибок | 12"});
}

TEST_F(SpeedrunUpload, TransportFailureIsReportedWithItsError) {
    frontend::BackendAddress::setSource([this] { return refusing.origin(); });
    // One post is enough here, because the upload goes to the refusing port and just the report
    // reaches the server.
    finishAndWait(1);
    const std::vector<std::string> reports = server.reports();
    ASSERT_EQ(reports.size(), 1u);
    const std::string start = "IventSpeedrunSendTime моя детекция ошибок | ";
    EXPECT_EQ(reports[0].rfind(start, 0), 0u) << reports[0];
    // The fixed start and the ending " | 12" are both known, so extra length can only be text
    // between them. The exact error wording is left open.
    EXPECT_GT(reports[0].size(), start.size() + std::string(" | 12").size()) << "carries the transport error";
    EXPECT_EQ(reports[0].substr(reports[0].size() - 5), " | 12");
}

TEST_F(SpeedrunUpload, WithoutAPlayerRecordNothingIsPosted) {
    store->deleteKey("playerData");
    play().Finish();
    h.steps(20, 0.0f);
    // Reports are posts too, so an empty list also shows that no report was sent; the failure ends
    // in the local log.
    EXPECT_TRUE(server.posts().empty());
    EXPECT_TRUE(h.logged(engine::LogKind::Error, "IventSpeedrunSendTime"));
}

}  // namespace
}  // namespace playtest
