/*
 * Checks the HTTP layer over a real loopback connection: form posts reach the backend, refusals
 * come back as a word in a normal reply, and recordings are served by GET. The fixture starts a
 * server before each test and makes a new client for each call.
 */
#include <httplib.h>

#include <gtest/gtest.h>

#include "services/backend/Backend.h"
#include "services/backend/BackendServer.h"

namespace backend {
namespace {

class Server : public ::testing::Test {
protected:
    Backend backend;
    // Port 0 lets the system pick a free port, which is why client() asks the server for it. The
    // member order also matters: backend must exist before server is constructed from it.
    BackendServer server{backend, "127.0.0.1", 0};
    void SetUp() override { server.start(); }
    httplib::Client client() { return httplib::Client("127.0.0.1", server.port()); }
};

TEST_F(Server, AnswersFormPosts) {
    auto reply = client().Post("/Avtorization", "GoogleID=&MobileID=d", "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "notFound");
}

TEST_F(Server, RefusesUnknownPathsAndOversizedBodiesWithTheRefusalWord) {
    auto unknown = client().Post("/Unknown", "a=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 200);
    EXPECT_EQ(unknown->body, "error");

    // The 19 characters of field names come on top of kMaxBodyBytes, so the body is 19 bytes over
    // the limit.
    std::string huge = "GoogleID=&MobileID=" + std::string(BackendServer::kMaxBodyBytes, 'a');
    auto oversized = client().Post("/Registration", huge, "application/x-www-form-urlencoded");
    ASSERT_TRUE(oversized);
    EXPECT_EQ(oversized->status, 200);
    EXPECT_EQ(oversized->body, "error");
}

TEST_F(Server, ServesTheRecordingAtTheAddressItGives) {
    auto made =
        client().Post("/LoadTGAudioID", "text=hello&gender=she&language=EN", "application/x-www-form-urlencoded");
    ASSERT_TRUE(made);
    std::string fileId = made->body.substr(made->body.find("file_id\":\"") + 10, 32);
    auto address = client().Post("/LoadTGAudioURL", "BotID=1&FileID=" + fileId, "application/x-www-form-urlencoded");
    ASSERT_TRUE(address);
    std::string origin = "http://127.0.0.1:" + std::to_string(server.port());
    ASSERT_EQ(address->body, origin + "/voice/" + fileId + ".wav");

    // Cutting off the origin leaves the path, so the GET follows exactly the address that was
    // handed out.
    auto wav = client().Get(address->body.substr(origin.size()));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->status, 200);
    EXPECT_EQ(wav->get_header_value("Content-Type"), "audio/wav");
    EXPECT_EQ(wav->body.substr(0, 4), "RIFF");

    // The name has the right shape but no recording. Unlike a refused post, which answers 200 with
    // a word, this gives a real 404.
    auto missing = client().Get("/voice/00000000000000000000000000000000.wav");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

}  // namespace
}  // namespace backend
