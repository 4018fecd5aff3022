/*
 * Runs the webhook coroutine on the fixture's caller and checks what reaches the scripted server.
 * The address comes from ErrorReport and the username from the stored player record, so both are
 * set before the coroutine starts.
 */
#include "ClientFixture.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/backend/VLUtilitu.h"

namespace frontend::testing {
namespace {

using Webhook = ClientFixture;

TEST_F(Webhook, PostsTheReportWithThePlayersName) {
    PlayerRecord::store(
        R"({"id":1,"GoogleID":"","MobileID":"m","PlayerName":"Игрок","Money":0,"MapsSlotCount":1,"LastTimeIventSpeedrun":0})");
    ErrorReport::setAddress(scripted.origin() + "/api/webhooks/1/token");
    auto handle = caller->startCoroutine(VLUtilitu::POSTWebhook("report & more"));
    ASSERT_TRUE(stepUntil([&] { return handle.isDone(); }));
    auto posts = scripted.posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].first, "/api/webhooks/1/token");
    // Cyrillic letters are escaped as their UTF-8 bytes, two for each letter, and a space becomes
    // %20.
    EXPECT_EQ(posts[0].second, "username=%D0%98%D0%B3%D1%80%D0%BE%D0%BA&content=report%20%26%20more");
}

TEST_F(Webhook, SendsNothingWithoutAnAddressAndIgnoresFailures) {
    auto handle = caller->startCoroutine(VLUtilitu::POSTWebhook("report"));
    // With the fixture's empty address the coroutine ends within startCoroutine, before any frame
    // is stepped.
    EXPECT_TRUE(handle.isDone());

    ErrorReport::setAddress(refusing.origin() + "/hook");
    handle = caller->startCoroutine(VLUtilitu::POSTWebhook("report"));
    // A refused connection still ends the coroutine, so a caller that waits for the report is not
    // held up forever.
    ASSERT_TRUE(stepUntil([&] { return handle.isDone(); }));
    EXPECT_TRUE(scripted.posts().empty());
}

}  // namespace
}  // namespace frontend::testing
