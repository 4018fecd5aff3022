/*
 * Drives peers over loopback UDP sockets through handshake, data exchange and closing. Tests
 * either perform the handshake themselves or start from a ConnectedPair that has finished it, then
 * judge a peer by the messages it queues, the status it reports and its statistics. The await
 * helpers throw away whatever precedes the wanted message, so events of one peer must be awaited
 * in the order they arrive; the two peers have separate queues and can be checked in either order.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include "engine/transport/Peer.h"
#include "tests/engine_transport/PeerTestSupport.h"

namespace engine::transport {
namespace {

using namespace testing;
using Bytes = std::vector<std::uint8_t>;

TEST(PeerHandshake, CarriesBothHailsAndReportsEachStatus) {
    Peer server(serverConfig());
    Peer client(clientConfig());
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(client.start());
    // The client connects to this number, and 0 is what a peer reports once its socket is gone.
    ASSERT_NE(server.port(), 0);

    const auto atClient = client.connect("127.0.0.1", server.port(), {1, 2, 3});
    ASSERT_TRUE(atClient.has_value());
    // Read without waiting, so connect() must have queued this status change before it returned.
    const IncomingMessage initiated = *client.readMessage();
    EXPECT_EQ(initiated.status, ConnectionStatus::InitiatedConnect);
    EXPECT_EQ(client.status(*atClient), ConnectionStatus::InitiatedConnect);

    const IncomingMessage request =
        awaitMessage(server, [](const IncomingMessage& m) { return m.kind == MessageKind::ConnectionApproval; });
    EXPECT_EQ(request.data, (Bytes{1, 2, 3}));
    // The connection stays in this state until the application answers, which is why approve() can
    // only follow the request.
    EXPECT_EQ(server.status(request.connection), ConnectionStatus::RespondedAwaitingApproval);
    ASSERT_TRUE(server.approve(request.connection, {9, 8}));
    // The first call used up the pending request, so a repeated approval returns false.
    EXPECT_FALSE(server.approve(request.connection, {9, 8}));

    const IncomingMessage serverSide = awaitStatus(server, ConnectionStatus::Connected);
    // The Connected message repeats the other side's hail: the server sees the 1, 2, 3 given to
    // connect(), and the client sees the 9, 8 given to approve().
    EXPECT_EQ(serverSide.data, (Bytes{1, 2, 3}));
    const IncomingMessage clientSide = awaitStatus(client, ConnectionStatus::Connected);
    EXPECT_EQ(clientSide.connection, *atClient);
    EXPECT_EQ(clientSide.data, (Bytes{9, 8}));
    EXPECT_EQ(client.status(*atClient), ConnectionStatus::Connected);
}

TEST(PeerHandshake, WrongApplicationIdentifierIsDeniedBeforeTheApplicationSeesIt) {
    Peer server(serverConfig("TestApp"));
    Peer client(clientConfig("OtherApp"));
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(client.start());
    const auto id = client.connect("127.0.0.1", server.port(), {});
    ASSERT_TRUE(id.has_value());
    const IncomingMessage closed = awaitStatus(client, ConnectionStatus::Disconnected);
    EXPECT_EQ(closed.reason, "Wrong application identifier");
    // The client has already received the denial, so the server is done with the hello by now and
    // an empty queue means that no approval request was raised.
    EXPECT_FALSE(server.readMessage().has_value());
    EXPECT_EQ(client.status(*id), ConnectionStatus::Disconnected);
}

TEST(PeerHandshake, ApplicationDenialReachesTheClientWithItsReason) {
    Peer server(serverConfig());
    Peer client(clientConfig());
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(client.start());
    client.connect("127.0.0.1", server.port(), {});
    const IncomingMessage request =
        awaitMessage(server, [](const IncomingMessage& m) { return m.kind == MessageKind::ConnectionApproval; });
    server.deny(request.connection, "Server is full");
    EXPECT_EQ(awaitStatus(client, ConnectionStatus::Disconnected).reason, "Server is full");
    // The denying side also gets a Disconnected message, with the reason it gave itself.
    EXPECT_EQ(awaitStatus(server, ConnectionStatus::Disconnected).reason, "Server is full");
}

TEST(PeerHandshake, ConnectIsRefusedWithoutSocketOrWhileTheAddressIsInUse) {
    Peer server(serverConfig());
    Peer client(clientConfig());
    ASSERT_TRUE(server.start());
    // The client has not been started and has no socket to send from, so no connection id comes
    // back.
    EXPECT_FALSE(client.connect("127.0.0.1", server.port(), {}).has_value());
    ASSERT_TRUE(client.start());
    EXPECT_TRUE(client.connect("127.0.0.1", server.port(), {}).has_value());
    // Nobody approves the first attempt in this test, yet a pending attempt is enough to occupy
    // the address.
    EXPECT_FALSE(client.connect("127.0.0.1", server.port(), {}).has_value());
}

TEST(PeerClosing, DisconnectReportsTheReasonOnBothSides) {
    ConnectedPair pair;
    pair.client.disconnect(pair.atClient, "Bye");
    // On loopback the network thread may finish the close before the status is read.
    const ConnectionStatus right = pair.client.status(pair.atClient);
    EXPECT_TRUE(right == ConnectionStatus::Disconnecting || right == ConnectionStatus::Disconnected);
    EXPECT_EQ(awaitStatus(pair.client, ConnectionStatus::Disconnected).reason, "Bye");
    EXPECT_EQ(awaitStatus(pair.server, ConnectionStatus::Disconnected).reason, "Bye");
    // The id can still be queried after the close and answers Disconnected.
    EXPECT_EQ(pair.server.status(pair.atServer), ConnectionStatus::Disconnected);
}

TEST(PeerClosing, ShutdownClosesConnectionsAndFreesTheSocket) {
    ConnectedPair pair;
    // Taken before the shutdown, because port() answers 0 afterwards.
    const std::uint16_t port = pair.server.port();
    pair.server.shutdown("Server stopping");
    EXPECT_FALSE(pair.server.running());
    EXPECT_EQ(pair.server.port(), 0);
    // Messages stay readable after the shutdown, so the owner still learns how its connections
    // ended.
    EXPECT_EQ(awaitStatus(pair.server, ConnectionStatus::Disconnected).reason, "Server stopping");
    EXPECT_EQ(awaitStatus(pair.client, ConnectionStatus::Disconnected).reason, "Server stopping");

    PeerConfig again = serverConfig();
    again.port = port;
    // Starting on the same fixed port shows that the old socket no longer holds it.
    Peer successor(again);
    EXPECT_TRUE(successor.start());
}

TEST(PeerData, EveryMethodArrivesWithItsMethodChannelAndBytes) {
    ConnectedPair pair;
    struct Route {
        DeliveryMethod method;
        int channel;
    };
    // Methods without sequencing appear on channel 0 only; the others use various channels, up to
    // 31.
    const Route routes[] = {{DeliveryMethod::Unreliable, 0},        {DeliveryMethod::UnreliableSequenced, 7},
                            {DeliveryMethod::ReliableUnordered, 0}, {DeliveryMethod::ReliableSequenced, 31},
                            {DeliveryMethod::ReliableOrdered, 0},   {DeliveryMethod::ReliableOrdered, 5},
                            {DeliveryMethod::ReliableOrdered, 20}};
    for (const Route& route : routes) {
        SCOPED_TRACE(route.channel);
        // The payload names its own route, so bytes delivered under the wrong method or channel
        // are noticed: ReliableOrdered on channel 5 carries 5 as its second byte.
        const Bytes payload{static_cast<std::uint8_t>(route.method), static_cast<std::uint8_t>(route.channel), 0xEE};
        // Each message is awaited before the next is sent, so methods that promise no order can be
        // checked in the same loop.
        ASSERT_EQ(pair.client.send(pair.atClient, payload, route.method, route.channel), SendResult::Queued);
        const IncomingMessage atServer = awaitData(pair.server);
        EXPECT_EQ(atServer.connection, pair.atServer);
        EXPECT_EQ(atServer.method, route.method);
        EXPECT_EQ(atServer.channel, route.channel);
        EXPECT_EQ(atServer.data, payload);

        ASSERT_EQ(pair.server.send(pair.atServer, payload, route.method, route.channel), SendResult::Queued);
        const IncomingMessage atClient = awaitData(pair.client);
        EXPECT_EQ(atClient.method, route.method);
        EXPECT_EQ(atClient.channel, route.channel);
        EXPECT_EQ(atClient.data, payload);
    }
}

TEST(PeerData, SendsBreakingTheChannelRulesOrWithoutConnectionAreRefused) {
    ConnectedPair pair;
    const Bytes payload{1};
    EXPECT_EQ(pair.client.send(pair.atClient, payload, DeliveryMethod::ReliableUnordered, 20), SendResult::BadChannel);
    EXPECT_EQ(pair.client.send(pair.atClient, payload, DeliveryMethod::Unreliable, 1), SendResult::BadChannel);
    EXPECT_EQ(pair.client.send(pair.atClient, payload, DeliveryMethod::ReliableOrdered, 32), SendResult::BadChannel);
    // An id that this pair did not hand out is answered like a closed connection, with a result
    // and no exception.
    EXPECT_EQ(pair.client.send(pair.atClient + 100, payload, DeliveryMethod::ReliableOrdered, 0),
              SendResult::NotConnected);

    Peer server(serverConfig());
    Peer client(clientConfig());
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(client.start());
    const auto pending = client.connect("127.0.0.1", server.port(), {});
    // No one approves this connection, so it cannot become Connected however fast the network
    // thread is, and the send is refused instead of being kept for later.
    EXPECT_EQ(client.send(*pending, payload, DeliveryMethod::ReliableOrdered, 0), SendResult::NotConnected);
}

TEST(PeerData, StatisticsCountWhatWasExchanged) {
    ConnectedPair pair;
    const Bytes payload(10, 0x55);
    for (int i = 0; i < 3; ++i) pair.client.send(pair.atClient, payload, DeliveryMethod::ReliableOrdered, 0);
    // All three must have arrived before the counters are read, or the exact count of received
    // messages could come up short.
    for (int i = 0; i < 3; ++i) awaitData(pair.server);
    const ConnectionStatistics sent = pair.client.statistics(pair.atClient);
    EXPECT_EQ(sent.messagesSent, 3u);
    // Three payloads of 10 bytes make 30; the byte counters may include more than payload, so this
    // is a lower bound, while the message counts are exact.
    EXPECT_GE(sent.bytesSent, 30u);
    EXPECT_GT(sent.averageRoundtrip, 0.0);
    const ConnectionStatistics received = pair.server.statistics(pair.atServer);
    EXPECT_EQ(received.messagesReceived, 3u);
    EXPECT_GE(received.bytesReceived, 30u);
    // An unknown id yields zeroed statistics.
    const ConnectionStatistics unknown = pair.server.statistics(pair.atServer + 100);
    EXPECT_EQ(unknown.bytesReceived, 0u);
    EXPECT_EQ(unknown.averageRoundtrip, 0.0);
}

// Reliable ordered messages each way; all must arrive, in order, although the peers throw datagrams away. They are
// sent from a thread that never waits, so each leaves in a datagram of its own (a waiting reader's sends would leave
// together, in a handful of datagrams that a lossy link might by chance all deliver).
void exchangeInOrder(ConnectedPair& pair, int count) {
    std::thread sender([&] {
        for (int i = 0; i < count; ++i) {
            // The index takes two bytes, low one first, because count may exceed 255: 299 becomes
            // 0x2B, 0x01.
            const Bytes payload{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)};
            pair.client.send(pair.atClient, payload, DeliveryMethod::ReliableOrdered, 3);
            pair.server.send(pair.atServer, payload, DeliveryMethod::ReliableOrdered, 3);
        }
    });
    // Joined before anything is read, so the sends do not depend on a reader. It also means that a
    // failed assertion or an expired wait below cannot leave this function while the thread is
    // still joinable, which would terminate the program.
    sender.join();
    for (Peer* receiver : {&pair.server, &pair.client}) {
        for (int i = 0; i < count; ++i) {
            const IncomingMessage message = awaitData(*receiver);
            // A fatal assertion leaves only this helper; the calling test carries on with its next
            // statement.
            ASSERT_EQ(message.data, (Bytes{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)}));
        }
    }
}

// Five percent of the datagrams each way: a lost one is resent after a timeout that starts near half a second and
// doubles, and the transport drops a connection whose resends keep failing for about 15 s. At twenty percent, runs of
// five losses in a row came often enough to end the connection now and then, which is the timeout working as meant,
// not a fault of the ordering under test.
TEST(PeerBadNetwork, ReliableOrderedSurvivesLostDatagrams) {
    PeerConfig lossyServer = serverConfig();
    lossyServer.simulatedLoss = 0.05f;
    PeerConfig lossyClient = clientConfig();
    lossyClient.simulatedLoss = 0.05f;
    ConnectedPair pair(lossyServer, lossyClient);
    exchangeInOrder(pair, 300);
    // Three hundred messages each way at five percent make about 15 expected losses per direction.
    // A total of zero would mean that the simulated loss was not at work and the ordering had not
    // been put to the test.
    const auto dropped =
        pair.client.statistics(pair.atClient).messagesDropped + pair.server.statistics(pair.atServer).messagesDropped;
    EXPECT_GT(dropped, 0u);
}

// The receive buffer size the kernel reports for this process's UDP socket bound to the port; 0 when none is.
int receiveBufferOf(std::uint16_t port) {
    // Peer does not hand out its socket, so the search goes through the descriptors this process
    // has open.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        int type = 0;
        socklen_t length = sizeof type;
        // getsockopt fails on descriptors that are not sockets, so files and pipes are skipped
        // here along with stream sockets.
        if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_DGRAM) continue;
        sockaddr_in bound{};
        // The length is both input and output: each call overwrites it with the size it filled in,
        // so it is set again before the next one.
        length = sizeof bound;
        // The kernel stores the port in network byte order, hence the conversion before comparing.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0 || bound.sin_family != AF_INET ||
            ntohs(bound.sin_port) != port)
            continue;
        int size = 0;
        length = sizeof size;
        return getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, &length) == 0 ? size : 0;
    }
    return 0;
}

// A server answers one message with a datagram to each connection and their acknowledgements arrive together; a
// buffer too small for that burst lost datagrams whenever the server was kept from its socket for a moment.
TEST(PeerSocket, ListeningPeerBuffersABurstFromEveryConnection) {
    // The expected size depends on this machine's limit, so the limit is read instead of assumed.
    std::ifstream limitFile("/proc/sys/net/core/rmem_max");
    long limit = 0;
    ASSERT_TRUE(limitFile >> limit);
    struct Case {
        std::size_t slots;
        long wanted;  // bytes; the kernel grants at most rmem_max and reports twice what it granted
    };
    // The wanted size grows with the number of slots: 262144 bytes for 8 and 4194304 bytes for
    // 512.
    for (const Case& c : {Case{8, 256 * 1024}, Case{512, 4 * 1024 * 1024}}) {
        PeerConfig config = serverConfig();
        config.maxConnections = c.slots;
        Peer peer(config);
        ASSERT_TRUE(peer.start());
        SCOPED_TRACE(std::to_string(c.slots) + " slots");
        // With a limit of 212992 both cases expect at least 425984. With a limit of 4194304 or
        // more they expect 524288 and 8388608.
        EXPECT_GE(receiveBufferOf(peer.port()), 2 * std::min(c.wanted, limit));
    }
}

TEST(PeerBadNetwork, SimulatedLatencyKeepsEverythingAndItsOrder) {
    PeerConfig slowServer = serverConfig();
    slowServer.simulatedMinimumLatency = 0.03f;
    PeerConfig slowClient = clientConfig();
    slowClient.simulatedMinimumLatency = 0.03f;
    ConnectedPair pair(slowServer, slowClient);
    // Fewer messages than in the loss test, since the question here is whether delay alone loses
    // or reorders any.
    exchangeInOrder(pair, 50);
    // The farewell follows the data at once and must still bring its reason across while latency
    // is simulated on both sides.
    pair.client.disconnect(pair.atClient, "Bye");
    EXPECT_EQ(awaitStatus(pair.server, ConnectionStatus::Disconnected).reason, "Bye");
}

}  // namespace
}  // namespace engine::transport
