/*
 * Tests when the client asks the server to send the whole room again. Messages naming an
 * unregistered entity count as misses, and the fifth triggers a request if 10 s have passed since
 * the last one. Time comes from the fixture's clock, so it moves only where a test advances now.
 * The answer adds the entities that are missing and resets the count.
 */
#include <functional>

#include "netclient/messages/MessInstanceSync.h"
#include "netclient/messages/MessNetEntityChangeOwner.h"
#include "netclient/messages/MessNetEntityDestroy.h"
#include "tests/netclient/entities/EntityFixture.h"

namespace netclient::testing {
namespace {

using namespace std::chrono_literals;

class Resync : public EntityFixture {
protected:
    // A message naming an unregistered entity, through each of the four codes that count it.
    void miss(int times) {
        // Each call starts again at the first kind, so miss(5) uses the first code twice and the
        // others once.
        const std::function<void()> kinds[] = {
            [this] { receiveRoute(InternalMessageCodes::RouteNetEntity, 500, hex("01"), 1); },
            [this] { receiveRoute(InternalMessageCodes::routeNetEntityAnim, 500, hex("FF")); },
            [this] { receiveRoute(InternalMessageCodes::netEntityOrvaneVars, 500, {}); },
            [this] {
                InternalMessages::MessNetEntityChangeOwner change;
                change.NetId = 500;
                change.Owner = kMe;
                receive(InternalMessageCodes::netEntityChangeOwner, change.Serialize());
            },
        };
        for (int i = 0; i < times; ++i) kinds[i % 4]();
    }
    int resyncRequests() const {
        int count = 0;
        // CB is code 203 with no data; other sent messages are not counted.
        for (const SentMessage& sent : network->sent) count += hexOf(sent.bytes) == "CB 00 00 00" ? 1 : 0;
        return count;
    }
};

TEST_F(Resync, FiveMissesAfterTheWaitAskOnceAndStartANewWait) {
    now += 5s;
    miss(5);  // within 10 s of the last request (here: of the start)
    EXPECT_EQ(resyncRequests(), 0);
    now += 6s;
    // These four would have been enough had the five early misses been kept, so misses during the
    // wait do not carry over.
    miss(4);
    EXPECT_EQ(resyncRequests(), 0);
    miss(1);
    EXPECT_EQ(resyncRequests(), 1);
    EXPECT_EQ(network->sent.back().method, transport::DeliveryMethod::ReliableUnordered);
    miss(5);
    EXPECT_EQ(resyncRequests(), 1);
    // Exactly 10 s after the last request is already enough.
    now += 10s;
    miss(5);
    EXPECT_EQ(resyncRequests(), 2);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(Resync, WithoutAutomaticResyncMissesAskForNothing) {
    config.AutoSyncInstance = false;
    now += 11s;
    miss(10);
    EXPECT_TRUE(network->sent.empty());
}

TEST_F(Resync, DestructionsOfUnknownEntitiesAreNoMisses) {
    now += 11s;
    InternalMessages::MessNetEntityDestroy destroy;
    destroy.NetId = 500;
    // Had these five counted, they would have caused a request by themselves.
    for (int i = 0; i < 5; ++i) receive(InternalMessageCodes::netEntityDestroy, destroy.Serialize());
    miss(4);
    EXPECT_EQ(resyncRequests(), 0);
    miss(1);
    EXPECT_EQ(resyncRequests(), 1);
}

TEST_F(Resync, MissesAreNotCountedWhileDeferredWorkIsPending) {
    now += 11s;
    manager().RemoteInstantiate(announcement(60, 0));  // queued, not yet built
    // Called directly because a connection tick would build the queued entity and end the pending
    // state.
    for (int i = 0; i < 5; ++i) manager().ChangeOwner(500, kMe);
    EXPECT_EQ(resyncRequests(), 0);
    manager().QueueWorker();
    for (int i = 0; i < 5; ++i) manager().ChangeOwner(500, kMe);
    EXPECT_EQ(resyncRequests(), 1);
}

TEST_F(Resync, CreatingAnEntityWhileMissesAreCountedAsksAtOnce) {
    now += 11s;
    miss(2);
    manager().Instantiate(std::make_shared<ClientNetEntity>(connection()));
    // The entity's own request (210) goes out first, then the resync (203), although only two
    // misses were counted.
    EXPECT_EQ(sentCodes(), (std::vector<int>{210, 203}));
    miss(4);  // the count started again
    EXPECT_EQ(resyncRequests(), 1);
    // The clock still stands at 11 s, so a request caused by Instantiate does not start a new
    // wait.
    miss(1);
    EXPECT_EQ(resyncRequests(), 2);
}

TEST_F(Resync, TheServersAnswerBuildsTheMissingEntitiesAndResetsTheCount) {
    announce(61, kOther);
    now += 11s;
    miss(3);
    InternalMessages::MessInstanceSync all;
    // Entity 61 comes under a different name to reveal whether an existing entity would be
    // overwritten.
    all.NetEntities = {announcement(61, kOther, "Known"), announcement(62, kOther), announcement(63, kOther)};
    receive(InternalMessageCodes::instanceSync, all.Serialize());
    EXPECT_EQ(manager().Count(), 3u);
    EXPECT_EQ(manager().GetById(61)->TemplateName, "Crate");  // a known id is skipped
    // Without the reset, 3 + 4 misses would have passed the limit of five.
    miss(4);
    EXPECT_EQ(resyncRequests(), 0);
}

TEST_F(Resync, AnAnswerThatDoesNotDecodeIsLoggedAndKeepsTheCount) {
    now += 11s;
    miss(3);
    // The field announces five bytes but only one follows, so decoding fails.
    receive(InternalMessageCodes::instanceSync, hex("0A 05 01"));
    EXPECT_EQ(log.entries,
              (std::vector<LogEntry>{{'I', "instanceSync", "the instance will be updated in the next network frame"}}));
    // The three earlier misses still count, and 3 + 2 reaches five.
    miss(2);
    EXPECT_EQ(resyncRequests(), 1);
}

}  // namespace
}  // namespace netclient::testing
