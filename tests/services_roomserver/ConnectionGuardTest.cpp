/*
 * Checks the limits by which the server refuses or drops connections: one connection per name, a
 * bounded handshake, a bounded silence and a cap per address. Refusals are read from the answer to
 * the hail, while later drops are read from the reason given at closing. RawClient is too
 * talkative for the idle limit, so SilentClient speaks ENet directly and completes the handshake
 * by hand. Where a name or a place is freed again, the test waits for the server's log line before
 * it reconnects.
 */
#include <enet/enet.h>

#include "engine/transport/ChannelMap.h"
#include "engine/transport/ControlFrame.h"
#include "tests/services_roomserver/ServerFixture.h"

namespace roomserver::testing {
namespace {

using namespace std::chrono_literals;
using engine::transport::ConnectionStatus;
using Clock = std::chrono::steady_clock;

// A server with short limits, so that a dropped connection is seen within a test's patience.
class Guarded : public ServerFixture {
protected:
    // The base class starts from a finished configuration, so a lambda called on the spot fills it
    // in before the base constructor runs.
    Guarded()
        : ServerFixture([] {
              RoomServerConfig config;
              config.limits.handshake = 500ms;
              config.limits.idle = 1500ms;
              config.limits.perAddress = 3;
              return config;
          }()) {}
};

// A client on the bare protocol underneath: it says hello, confirms its approval and then sends nothing at all,
// not even the clock frames every peer of ours sends each second.
class SilentClient {
public:
    // The steps depend on each other: the ENet connection must stand before the hello can be sent,
    // and the approval must arrive before it is confirmed. A step without an answer within
    // kPatience throws.
    SilentClient(std::uint16_t port, const Bytes& hail) : host_(enet_host_create(nullptr, 1, kChannels, 0, 0)) {
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = port;
        // This only queues the connection attempt; it proceeds while awaitEvent services the host.
        server_ = enet_host_connect(host_, &address, kChannels, 0);
        awaitEvent(ENET_EVENT_TYPE_CONNECT);
        sendFrame(engine::transport::ControlFrame{engine::transport::ControlFrame::Kind::Hello, kApp, hail, 0}.encode(),
                  engine::transport::kControlChannel);
        awaitEvent(ENET_EVENT_TYPE_RECEIVE);  // the approval
        // Without this confirmation the 500 ms handshake limit would end the connection long
        // before the 1500 ms idle limit could be seen.
        sendFrame(netclient::DataMessage::Encode(static_cast<std::uint8_t>(InternalMessageCodes::ClientConnectConfirm),
                                                 0, Bytes{}),
                  engine::transport::protocolChannel(DeliveryMethod::ReliableOrdered, 20));
    }
    // Destroying the host also frees its peers, so server_ needs no release of its own.
    ~SilentClient() { enet_host_destroy(host_); }

    // The reason the server gave when it closed the connection; throws when it did not close it in time.
    std::string closedReason() {
        // ENet's disconnect event carries no text, so the text of the last control frame received
        // before it is kept as the reason.
        std::string reason;
        const auto deadline = Clock::now() + kPatience;
        while (Clock::now() < deadline) {
            ENetEvent event;
            // Zero means that nothing happened within 10 ms and a negative value means an error;
            // both lead to another try until the deadline. Servicing the host also lets ENet
            // acknowledge and answer pings, so the client is silent only above ENet.
            if (enet_host_service(host_, &event, 10) <= 0) continue;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) return reason;
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            if (auto frame = engine::transport::ControlFrame::decode({event.packet->data, event.packet->dataLength});
                frame && event.channelID == engine::transport::kControlChannel)
                reason = frame->text;
            // A received packet belongs to the receiver, and the frame is decoded from its memory,
            // so it is released only after the reason has been taken.
            enet_packet_destroy(event.packet);
        }
        throw std::runtime_error("the server kept the silent connection");
    }

private:
    static constexpr std::size_t kChannels = engine::transport::kProtocolChannelCount;

    void awaitEvent(ENetEventType type) {
        const auto deadline = Clock::now() + kPatience;
        while (Clock::now() < deadline) {
            ENetEvent event;
            if (enet_host_service(host_, &event, 10) <= 0) continue;
            // The packet is released before the type is compared, because the wait may end on this
            // very event; its content is not looked at.
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            if (event.type == type) return;
        }
        throw std::runtime_error("the server did not answer");
    }
    void sendFrame(const Bytes& bytes, std::uint8_t channel) {
        // ENet copies the bytes into the packet, so callers may pass a temporary. The flush sends
        // it at once instead of at the next service call.
        enet_peer_send(server_, channel, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host_);
    }

    ENetHost* host_;
    // Points into host_'s own peer list and is valid only as long as the host lives.
    ENetPeer* server_ = nullptr;
};

TEST_F(Guarded, ASecondConnectionWithAConnectedNameIsRefusedUntilTheFirstLeaves) {
    auto ann = player(1, "Ann");
    auto impostor = RawClient::connect(port(), netclient::ConnectHail::Encode(0, playerHail(2, "Ann")));
    EXPECT_FALSE(impostor.second.accepted);
    EXPECT_EQ(impostor.second.code, 2);
    EXPECT_EQ(impostor.second.message, "Name already connected");
    EXPECT_EQ(impostor.first->awaitStatus(ConnectionStatus::Disconnected).reason, "Refused");

    ann->disconnect("Bye");
    // The log line shows that the server has processed the leave; an earlier attempt could still
    // find the name taken.
    ASSERT_TRUE(logged("roomserver: client " + std::to_string(ann->clientId) + " (Ann) left: Bye"));
    EXPECT_GT(player(2, "Ann")->clientId, 0);
}

TEST_F(Guarded, AConnectionThatNeverConfirmsIsDroppedAfterTheHandshakeLimit) {
    const auto begun = Clock::now();
    // The hail is accepted, but the confirmation is never sent, so acceptance alone does not
    // complete the handshake.
    auto unconfirmed = RawClient::connect(port(), netclient::ConnectHail::Encode(0, playerHail(1, "Ann")));
    ASSERT_TRUE(unconfirmed.second.accepted);
    EXPECT_EQ(unconfirmed.first->awaitStatus(ConnectionStatus::Disconnected).reason, "Handshake not completed");
    EXPECT_LT(Clock::now() - begun, 3s);
}

TEST_F(Guarded, ASilentConnectionIsDroppedAfterTheIdleLimitWhileAQuietPlayerStays) {
    auto quiet = player(1, "Ann");  // sends nothing but what its transport sends by itself
    const auto begun = Clock::now();
    SilentClient silent(port(), netclient::ConnectHail::Encode(0, playerHail(2, "Bob")));
    EXPECT_EQ(silent.closedReason(), "Idle too long");
    const auto took = Clock::now() - begun;
    // The clock starts before the silent client connects, so its handshake counts as well; the
    // lower bound sits 100 ms under the limit to allow for timing.
    EXPECT_GE(took, 1400ms);
    EXPECT_LT(took, 5s);
    // Ann connected before the silent client and has outlasted the idle limit herself, so her
    // transport's own frames count as activity.
    EXPECT_EQ(quiet->status(), ConnectionStatus::Connected);
}

TEST_F(Guarded, OneAddressHoldsOnlyItsLimitOfConnections) {
    auto ann = player(1, "Ann");
    auto bob = player(2, "Bob");
    auto cid = player(3, "Cid");
    // The name is new, so the name rule cannot be what refuses it: three connections already use
    // up the limit of three.
    auto fourth = RawClient::connect(port(), netclient::ConnectHail::Encode(0, playerHail(4, "Dan")));
    EXPECT_FALSE(fourth.second.accepted);
    EXPECT_EQ(fourth.second.code, 3);
    EXPECT_EQ(fourth.second.message, "Too many connections from this address");

    cid->disconnect("Bye");
    ASSERT_TRUE(logged("roomserver: client " + std::to_string(cid->clientId) + " (Cid) left: Bye"));
    EXPECT_GT(player(4, "Dan")->clientId, 0);
}

}  // namespace
}  // namespace roomserver::testing
