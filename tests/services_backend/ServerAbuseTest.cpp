/*
 * Runs a BackendServer in the test process and checks that it keeps serving under slow, idle,
 * numerous or very large requests. A test changes options, calls serve(), then mixes RawConnection
 * sockets, which can stay half finished, with ordinary HTTP clients. Most checks compare elapsed
 * time on the steady clock, so the sleeps and margins are part of what is tested. The last two
 * tests cover a large map upload and the origin used in voice addresses.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "RawConnection.h"
#include "services/backend/Backend.h"
#include "services/backend/BackendServer.h"

namespace backend::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A server on a free loopback port with the options a test sets before start().
class ServerAbuse : public ::testing::Test {
protected:
    Backend backend;
    BackendServerOptions options;
    // Declared after backend, so it is destroyed first and the server is gone before the backend
    // it was built on.
    std::unique_ptr<BackendServer> server;

    // Options have to be set before this call. The port is known once start() has run, so client()
    // and RawConnection come after it.
    void serve() {
        server = std::make_unique<BackendServer>(backend, options);
        server->start();
    }
    httplib::Client client() {
        httplib::Client c("127.0.0.1", server->port());
        c.set_read_timeout(20, 0);
        return c;
    }
    // The middle time of a few sign-ins, each on a new connection.
    Clock::duration medianSignIn() {
        std::vector<Clock::duration> times;
        for (int i = 0; i < 5; ++i) {
            const auto begun = Clock::now();
            auto reply = client().Post("/Avtorization", "GoogleID=&MobileID=d", "application/x-www-form-urlencoded");
            times.push_back(Clock::now() - begun);
            EXPECT_TRUE(reply && reply->body == "notFound");
        }
        // With five samples the result is index 2 after sorting, so one or two unusually slow
        // sign-ins do not shift it.
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
};

// Timing is compared with a baseline taken on the same server just before, so the limit is on the
// added delay and not on the speed of the machine.
TEST_F(ServerAbuse, SlowDripConnectionsDoNotDelayANormalRequest) {
    serve();
    const auto alone = medianSignIn();

    std::vector<std::unique_ptr<RawConnection>> drips;
    for (int i = 0; i < 32; ++i) {
        drips.push_back(std::make_unique<RawConnection>(server->port()));
        // This assertion has to stay before the thread starts: returning from the test with a
        // joinable std::thread would terminate the program.
        ASSERT_TRUE(drips.back()->connected());
    }
    std::atomic<bool> dripping{true};
    std::thread dripper([&] {
        const std::string request = "POST /Avtorization HTTP/1.1\r\nHost: x\r\nX-Slow: ";
        // After the prepared text every further byte is an 'a' in the X-Slow header value. The
        // header never ends, so none of these requests is ever complete.
        for (std::size_t at = 0; dripping; ++at) {
            for (auto& drip : drips) drip->send(std::string(1, at < request.size() ? request[at] : 'a'));
            std::this_thread::sleep_for(50ms);
        }
    });
    std::this_thread::sleep_for(300ms);
    const auto withDrips = medianSignIn();
    // The flag has to be cleared before join(), since the dripper loops until it sees false.
    dripping = false;
    dripper.join();
    EXPECT_LT(withDrips - alone, 100ms);
}

// The client is never silent for long: it sends a byte about every 100 ms. A timeout that
// restarted with each byte would not fire, so this pins a limit on the whole request.
TEST_F(ServerAbuse, ARequestThatDoesNotArriveWithinTheDeadlineIsDropped) {
    options.requestDeadline = 400ms;
    serve();
    RawConnection drip(server->port());
    const auto begun = Clock::now();
    bool closed = false;
    while (!closed && Clock::now() - begun < 10s) {
        drip.send("P");
        closed = drip.closedWithin(100ms);
    }
    EXPECT_TRUE(closed);
    // The lower bound is 50 ms under the deadline because begun is taken after connecting, when
    // the server's own count may already be running. It also catches a server that drops the
    // connection at once.
    EXPECT_GE(Clock::now() - begun, 350ms);
}

TEST_F(ServerAbuse, ConnectionsPastTheAddressLimitAreClosedAndTheSlotComesBack) {
    options.connectionsPerAddress = 3;
    serve();
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<RawConnection>(server->port()));
    std::this_thread::sleep_for(100ms);  // the server has taken them
    RawConnection extra(server->port());
    EXPECT_TRUE(extra.closedWithin(5s));
    // False means the full 10 ms passed without a close, so the refused fourth connection did not
    // cost the first three theirs.
    for (auto& connection : held) EXPECT_FALSE(connection->closedWithin(10ms));

    // Destroying the RawConnection closes its socket. The pause lets the server notice, after
    // which the sign-in can take the third place beside the two still held.
    held.pop_back();
    std::this_thread::sleep_for(100ms);
    auto reply = client().Post("/Avtorization", "GoogleID=&MobileID=d", "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "notFound");
}

TEST_F(ServerAbuse, KeptAliveRequestsAnswerWithoutWaitingForAcknowledgements) {
    serve();
    httplib::Client kept = client();
    kept.set_keep_alive(true);
    // As the game's HTTP client does: without it the client's own two writes would wait for acknowledgements.
    kept.set_tcp_nodelay(true);
    std::vector<Clock::duration> times;
    for (int i = 0; i < 20; ++i) {
        const auto begun = Clock::now();
        auto reply = kept.Post("/Avtorization", "GoogleID=&MobileID=d", "application/x-www-form-urlencoded");
        times.push_back(Clock::now() - begun);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->body, "notFound");
    }
    // The first request opens the connection; the others reuse it.
    std::sort(times.begin() + 1, times.end());
    // Index 0, the connecting request, was left out of the sort, so index 10 is the middle of the
    // 19 others. A delayed acknowledgement commonly costs tens of milliseconds, well above the 5
    // ms limit.
    EXPECT_LT(times[times.size() / 2], 5ms);
}

// Walks the whole upload in the order the calls depend on: register, announce the pack, send the
// map with the version just received, end the upload, then download and compare byte for byte.
TEST_F(ServerAbuse, AMapOfThreeMebibytesPostedAsAFormIsTaken) {
    serve();
    ASSERT_EQ(client()
                  .Post("/Registration", formBody({{"GoogleID", ""}, {"MobileID", "a"}, {"Name", "Ann"}}),
                        "application/x-www-form-urlencoded")
                  ->body,
              "ok");
    const std::string json = R"({"slotSave":[{"mapID":1,"mapName":"Big"}]})";
    auto version = client().Post(
        "/UploadPackBD",
        formBody({{"PlayerID", "1"}, {"SlotPack", "0"}, {"PlayerName", "Ann"}, {"NamePack", "Big"}, {"JSON", json}}),
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(version);
    // The reply has the form year|month. Both halves are sent back unchanged with the map and
    // again with the download.
    const std::string year = version->body.substr(0, version->body.find('|'));
    const std::string month = version->body.substr(version->body.find('|') + 1);
    // The editor's compact JSON, whose punctuation the form encoding writes as three bytes each.
    std::string map = "{\"SaveDataWall\":[";
    for (std::size_t i = 0; map.size() < 3 * 1024 * 1024; ++i)
        map += "{\"W\":[{\"D\":[\"" + std::to_string(i % 997) + "\",\"0.5\",\"-2\"]}]},";
    // Overwrites the comma after the last element with the closing bracket, so the array stays
    // valid JSON.
    map.back() = ']';
    map += "}";
    const std::string body = formBody({{"PlayerID", "1"},
                                       {"Pack", "0"},
                                       {"MapID", "1"},
                                       {"SaveMap", map},
                                       {"SaveDialog", "d"},
                                       {"Year", year},
                                       {"Month", month}});
    ASSERT_GT(body.size(), 3u * 1024 * 1024);
    auto upload = client().Post("/UploadMap", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->body, "ok");
    auto end = client().Post("/UploadEnd", "PlayerID=1&SlotPack=0", "application/x-www-form-urlencoded");
    ASSERT_TRUE(end);
    auto download = client().Post(
        "/DownloadMap",
        formBody({{"Year", year}, {"Month", month}, {"PlayerID", "1"}, {"SlotPack", "0"}, {"MapID", "1"}}),
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(download);
    EXPECT_EQ(download->body, map);
}

TEST_F(ServerAbuse, VoiceAddressesStartWithThePublicOriginWhateverTheHostHeaderSays) {
    struct Case {
        std::string publicOrigin;  // empty: the server's own
    };
    for (const Case& c : {Case{""}, Case{"https://voices.cellgate.test:8443"}}) {
        options.publicOrigin = c.publicOrigin;
        serve();
        const std::string expected = c.publicOrigin.empty() ? server->origin() : c.publicOrigin;
        auto made =
            client().Post("/LoadTGAudioID", "text=hello&gender=she&language=EN", "application/x-www-form-urlencoded");
        ASSERT_TRUE(made);
        // The search text file_id":" is 10 characters long, so adding 10 lands on the first of the
        // id's 32 characters.
        const std::string fileId = made->body.substr(made->body.find("file_id\":\"") + 10, 32);
        httplib::Client spoofing = client();
        // An explicit Host header replaces the one the client would write from its own address.
        spoofing.set_default_headers({{"Host", "evil.example/x?"}});
        auto address =
            spoofing.Post("/LoadTGAudioURL", "BotID=1&FileID=" + fileId, "application/x-www-form-urlencoded");
        ASSERT_TRUE(address);
        EXPECT_EQ(address->body, expected + "/voice/" + fileId + ".wav");
        // Releases this server before the next round. serve() alone would construct the new one
        // while the old one still existed.
        server.reset();
    }
}

}  // namespace
}  // namespace backend::testing
