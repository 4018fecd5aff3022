// Chat lines through the reference room server on loopback: the round trip of one line from a client back to
// itself, and how many lines a second one client gets relayed, each beside its anchor, two bare ENet hosts on this
// thread relaying a packet of the same size. Aim: the round trip within 1.3x of the anchor's, the lines a second at
// least half of its (a time ratio of at most 2).

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <enet/enet.h>

#include <benchmark/benchmark.h>

#include "bench/common/SideBySide.h"
#include "engine/core/Log.h"
#include "netclient/bits/BitOrvane.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/enet/EnetClientPeer.h"
#include "services/roomserver/RoomServer.h"

namespace {

constexpr const char* kApp = "RoundTripBench";

// One connected client and the server it talks to.
class Loopback {
public:
    Loopback() {
        engine::Log::setEchoToStderr(false);  // the server's join and leave lines would break up the table
        roomserver::RoomServerConfig serverConfig;
        serverConfig.appIdentifier = kApp;
        server_ = std::make_unique<roomserver::RoomServer>(serverConfig);
        if (!server_->start()) throw std::runtime_error("room server did not start");
        _config.ServerIp = "127.0.0.1";
        _config.ServerPort = server_->port();
        _config.AppName = kApp;
        _connection = std::make_unique<netclient::OrvaneConnection>(
            _config, [this](const netclient::transport::PeerSettings& settings) {
                auto peer = std::make_unique<netclient::enet::EnetClientPeer>(settings);
                peer_ = peer.get();
                return peer;
            });
        _connection->Api.Chat.OnChatMessage.Subscribe(
            [this](const netclient::InternalMessages::ChatMessage&) { ++linesReceived; });
        netclient::BitOrvane hail;
        hail.WriteValue(std::int32_t{1});
        hail.WriteValue(std::string_view("Bench"));
        _connection->Connect(hail);
        pumpUntil([this] { return _connection->Api.Transport.IsConnected; });

        line_.WriteValue(std::string_view("Bench"));
        line_.WriteValue(std::string_view("a chat line of ordinary length"));
    }

    // The chat window's line: internal code 0, external code 1, name and text.
    void sendLine() {
        _connection->Api.Send.SendMessageToServer(1, &line_, netclient::OrvaneDeliveryType::reliable, false, 0);
    }

    template <class Done>
    void pumpUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the server did not answer");
            peer_->WaitMessage(std::chrono::milliseconds(1));
            _connection->EngineCalls.Tick(0);
        }
    }

    long linesReceived = 0;

private:
    std::unique_ptr<roomserver::RoomServer> server_;
    netclient::Config _config;
    netclient::enet::EnetClientPeer* peer_ = nullptr;
    std::unique_ptr<netclient::OrvaneConnection> _connection;
    netclient::BitOrvane line_;
};

// Two bare ENet hosts on loopback, a client and a server that sends every packet back, serviced in turn on the
// calling thread with no waiting: the least a reliable round trip over ENet costs here.
class RawEnetPair {
public:
    // About what a chat line weighs on the wire: message header, sender's name and text.
    static constexpr std::size_t kLineBytes = 48;

    RawEnetPair() : line_(kLineBytes, 'x') {
        if (enet_initialize() != 0) throw std::runtime_error("ENet did not start");
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        server_ = enet_host_create(&address, 1, 1, 0, 0);
        client_ = enet_host_create(&address, 1, 1, 0, 0);
        if (!server_ || !client_) throw std::runtime_error("ENet hosts did not open");
        ENetAddress bound{};
        enet_socket_get_address(server_->socket, &bound);
        toServer_ = enet_host_connect(client_, &bound, 1, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (toServer_->state != ENET_PEER_STATE_CONNECTED) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("ENet hosts did not connect");
            serviceBoth();
        }
    }
    ~RawEnetPair() {
        enet_host_destroy(client_);
        enet_host_destroy(server_);
        enet_deinitialize();
    }
    RawEnetPair(const RawEnetPair&) = delete;
    RawEnetPair& operator=(const RawEnetPair&) = delete;

    // Sends `count` reliable lines and returns once the server sent all of them back.
    void relay(long count) {
        for (long i = 0; i < count; ++i)
            enet_peer_send(toServer_, 0, enet_packet_create(line_.data(), line_.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(client_);
        const long expected = received_ + count;
        while (received_ < expected) serviceBoth();
    }

private:
    void serviceBoth() {
        ENetEvent event;
        while (enet_host_service(server_, &event, 0) > 0)
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_peer_send(event.peer, 0, event.packet);
        enet_host_flush(server_);
        while (enet_host_service(client_, &event, 0) > 0) {
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            ++received_;
            enet_packet_destroy(event.packet);
        }
    }

    std::vector<std::uint8_t> line_;
    ENetHost* server_ = nullptr;
    ENetHost* client_ = nullptr;
    ENetPeer* toServer_ = nullptr;
    long received_ = 0;
};

void ChatLineRoundTrip(benchmark::State& state) {
    Loopback loopback;
    RawEnetPair raw;
    bench::sideBySide(
        state,
        [&] {
            const long expected = loopback.linesReceived + 1;
            loopback.sendLine();
            loopback.pumpUntil([&] { return loopback.linesReceived == expected; });
        },
        [&] { raw.relay(1); });
}
BENCHMARK(ChatLineRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(5000)->UseManualTime();

void ChatLinesPerSecond(benchmark::State& state) {
    Loopback loopback;
    RawEnetPair raw;
    const long burst = state.range(0);
    bench::sideBySide(
        state,
        [&] {
            const long expected = loopback.linesReceived + burst;
            for (long i = 0; i < burst; ++i) loopback.sendLine();
            loopback.pumpUntil([&] { return loopback.linesReceived == expected; });
        },
        [&] { raw.relay(burst); }, burst);
}
BENCHMARK(ChatLinesPerSecond)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
