// Readers that wait: a thread blocked in waitMessage services the socket itself, and a thread that reads by waiting
// leaves its own sends for its next wait.

#include <atomic>
#include <chrono>
#include <thread>

#include <poll.h>

#include <gtest/gtest.h>

#include "engine/transport/IncomingQueue.h"
#include "engine/transport/Peer.h"
#include "tests/engine_transport/PeerTestSupport.h"

namespace engine::transport {
namespace {

using namespace testing;
using Bytes = std::vector<std::uint8_t>;
using std::chrono::milliseconds;

// A timeout of zero makes poll report the present state without blocking, so the result is not
// affected by messages that come later.
bool readable(const IncomingQueue& queue) {
    pollfd watched{queue.readableDescriptor(), POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1;
}

TEST(IncomingQueue, DescriptorIsReadableExactlyWhileAMessageIsQueued) {
    IncomingQueue queue;
    EXPECT_FALSE(readable(queue));
    queue.push({});
    queue.push({});
    EXPECT_TRUE(readable(queue));
    ASSERT_TRUE(queue.pop());
    // One of the two messages is left. A signal cleared by each pop, or raised once for both
    // pushes and then consumed, would fail here and leave a waiting reader asleep beside a queued
    // message.
    EXPECT_TRUE(readable(queue));
    EXPECT_FALSE(queue.empty());
    ASSERT_TRUE(queue.pop());
    EXPECT_FALSE(readable(queue));
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(queue.pop());
    // Once emptied, the queue must be able to raise the signal again.
    queue.push({});
    EXPECT_TRUE(readable(queue));
}

TEST(PeerWait, TrueForAQueuedMessageFalseWhenNoneComes) {
    Peer idle(clientConfig());
    EXPECT_FALSE(idle.waitMessage(milliseconds(5)));  // not started: only the queue is watched

    ConnectedPair pair;
    // Clears whatever the handshake left over, so that the next wait can end early only through a
    // new message.
    while (pair.server.readMessage()) {}
    EXPECT_FALSE(pair.server.waitMessage(milliseconds(20)));
    ASSERT_EQ(pair.client.send(pair.atClient, Bytes{1}, DeliveryMethod::ReliableOrdered, 0), SendResult::Queued);
    // A single wait may run out before the datagram arrives, so short waits are repeated up to one
    // overall deadline.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    bool arrived = false;
    while (!arrived && std::chrono::steady_clock::now() < deadline) arrived = pair.server.waitMessage(milliseconds(50));
    ASSERT_TRUE(arrived);
    EXPECT_EQ(pair.server.readMessage()->data, Bytes{1});
}

TEST(PeerWait, BurstsFromThreadsThatWaitArriveWholeAndInOrder) {
    // This thread waits on both peers, so each side's sends leave when it next waits on that side; the network
    // threads flush what it leaves behind.
    ConnectedPair pair;
    // More than 255, so the index needs two bytes: 499 travels as 0xF3, 0x01.
    constexpr int kBurst = 500;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < kBurst; ++i) {
            const Bytes line{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)};
            ASSERT_EQ(pair.client.send(pair.atClient, line, DeliveryMethod::ReliableOrdered, 3), SendResult::Queued);
        }
        // The server echoes each line as it reads it, and the client's queue is not read until all
        // 500 echoes are sent. Lost, doubled or swapped lines in either direction show up as a
        // mismatch at their index.
        for (int i = 0; i < kBurst; ++i) {
            const IncomingMessage line = awaitData(pair.server);
            ASSERT_EQ(line.data, (Bytes{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)}));
            ASSERT_EQ(pair.server.send(pair.atServer, line.data, DeliveryMethod::ReliableOrdered, 3),
                      SendResult::Queued);
        }
        for (int i = 0; i < kBurst; ++i)
            ASSERT_EQ(awaitData(pair.client).data,
                      (Bytes{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)}));
    }
}

TEST(PeerWait, SendsOfAThreadThatNeverWaitsArrive) {
    ConnectedPair pair;
    std::thread sender([&] {
        for (int i = 0; i < 50; ++i)
            pair.client.send(pair.atClient, Bytes{static_cast<std::uint8_t>(i)}, DeliveryMethod::ReliableOrdered, 0);
    });
    // The sending thread is gone before the first read, so delivery cannot rely on anything it
    // would do later.
    sender.join();
    for (int i = 0; i < 50; ++i) ASSERT_EQ(awaitData(pair.server).data, Bytes{static_cast<std::uint8_t>(i)});
}

TEST(PeerWait, ShutdownOnAnotherThreadEndsAWaitWithTheDisconnection) {
    ConnectedPair pair;
    while (pair.client.readMessage()) {}
    std::atomic<bool> sawDisconnect{false};
    // Waits in slices of 50 ms under a deadline, so a missed wake-up costs one slice and the join
    // below still returns if the disconnection does not come.
    std::thread reader([&] {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!sawDisconnect && std::chrono::steady_clock::now() < deadline) {
            pair.client.waitMessage(milliseconds(50));
            while (auto message = pair.client.readMessage())
                if (message->kind == MessageKind::StatusChanged && message->status == ConnectionStatus::Disconnected)
                    sawDisconnect = true;
        }
    });
    std::this_thread::sleep_for(milliseconds(20));  // let the reader settle into its wait
    // Takes the socket away while the reader may be blocked on it; the reader must still find the
    // Disconnected message in the queue.
    pair.client.shutdown("Leaving");
    reader.join();
    EXPECT_TRUE(sawDisconnect);
    EXPECT_EQ(awaitStatus(pair.server, ConnectionStatus::Disconnected).reason, "Leaving");
}

}  // namespace
}  // namespace engine::transport
