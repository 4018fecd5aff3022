// 256 chat clients on loopback, each sending one line a second: how long each client waits for its own line to
// come back through the room server (median and 99th percentile), and how many lines were never echoed. Beside
// it, the same clients on a bare relay of the transport that sends every message it gets to every connection
// as it is, with no decoding, no names and no rooms: the floor the transport and this machine allow.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Percentile.h"
#include "engine/core/Log.h"
#include "engine/transport/Peer.h"
#include "netclient/bits/BitOrvane.h"
#include "netclient/connection/ConnectHail.h"
#include "netclient/messages/ChatMessage.h"
#include "netclient/messages/DecodeError.h"
#include "netclient/messaging/DataMessage.h"
#include "netclient/messaging/InternalMessageCodes.h"
#include "services/roomserver/RoomServer.h"

namespace {

namespace transport = engine::transport;
using netclient::Bytes;
using netclient::InternalMessageCodes;
using Clock = std::chrono::steady_clock;

// Measures the round trip of chat lines by running the same clients against roomserver::RoomServer
// and against a plain relay. runChat connects every client first, then lets four driver threads
// step them; a step sends the line that is due and matches incoming text to the client's own
// numbered lines. Each client belongs to one driver, so its sent lines and echo times need no
// lock, and the results are merged after the threads are joined. The server under test is made
// before runChat and outlives the clients.
constexpr const char* kApp = "RoomLoadBench";
constexpr int kDrivers = 4;
constexpr auto kWarmUp = std::chrono::seconds(2);
constexpr auto kMeasured = std::chrono::seconds(10);
constexpr auto kGrace = std::chrono::seconds(3);  // for the last lines' echoes

transport::PeerConfig peerConfig() {
    transport::PeerConfig config;
    config.appIdentifier = kApp;
    return config;
}

// The text of a chat line as either server sends it back: the room server's relayed line, or the bare relay's
// copy of what the client sent. Empty for anything else.
std::string lineText(const std::vector<std::uint8_t>& bytes) {
    // A ChatMessage has the line in its Text field, while the relay's copy still has the sender's
    // name in front, which is read and dropped. A message that does not decode gives an empty
    // string, which step() passes over.
    try {
        const netclient::DataMessage message = netclient::DataMessage::Parse(bytes);
        const Bytes data = message.data.value_or(Bytes{});
        if (message.internalCode == static_cast<std::uint8_t>(InternalMessageCodes::ChatSystem))
            return netclient::BaseMessage::Deserialize<netclient::InternalMessages::ChatMessage>(data).Text.value_or(
                "");
        if (message.internalCode != static_cast<std::uint8_t>(InternalMessageCodes::routeServer)) return {};
        netclient::BitOrvane payload(data);
        payload.ReadString();
        return payload.ReadString();
    } catch (const netclient::DecodeError&) {
        return {};
    }
}

// One chat client: it sends a numbered line a second and notes when each of its own lines comes back.
class ChatClient {
public:
    ChatClient(int index, std::uint16_t port) : index_(index), peer_(peerConfig()) {
        if (!peer_.start()) throw std::runtime_error("client did not start");
        netclient::BitOrvane hail;
        hail.WriteValue(std::int32_t{index});
        hail.WriteValue(std::string_view(name()));
        connection_ = peer_.connect("127.0.0.1", port, netclient::ConnectHail::Encode(0, hail.Data())).value();
    }

    std::string name() const { return "Player" + std::to_string(index_); }
    // Polled until the client is admitted; on the Connected status it answers with
    // ClientConnectConfirm. That goes out on channel 20, so the bare relay, which passes on
    // channel 0 only, does not echo it. Other messages read here are dropped.
    bool connected() {
        while (auto message = peer_.readMessage()) {
            if (message->kind == transport::MessageKind::StatusChanged &&
                message->status == transport::ConnectionStatus::Connected) {
                const auto code = static_cast<std::uint8_t>(InternalMessageCodes::ClientConnectConfirm);
                const Bytes confirm = netclient::DataMessage::Encode(code, 0, Bytes{});
                peer_.send(connection_, confirm, transport::DeliveryMethod::ReliableOrdered, 20);
                connected_ = true;
            }
        }
        return connected_;
    }

    // Sends when its next line is due, and reads what arrived.
    void step(Clock::time_point now, Clock::time_point measureFrom, Clock::time_point measureUntil) {
        // At most one line goes out per call. The due time moves on by a fixed second rather than
        // from now, so a late step does not lower the rate, and a client that has fallen behind
        // catches up over its next steps.
        if (now >= nextSend_ && now < measureUntil) {
            netclient::BitOrvane line;
            line.WriteValue(std::string_view(name()));
            // The number is the line's index in sent_, so it has to be taken before push_back:
            // Player7's thirteenth line reads Player7#12 and is sent_[12].
            const std::string text = name() + "#" + std::to_string(sent_.size());
            line.WriteValue(std::string_view(text));
            const Bytes message = netclient::DataMessage::Encode(
                static_cast<std::uint8_t>(InternalMessageCodes::routeServer), 1, line.Data());
            peer_.send(connection_, message, transport::DeliveryMethod::ReliableOrdered, 0);
            sent_.push_back({now, now >= measureFrom});
            nextSend_ += std::chrono::seconds(1);
        }
        while (auto message = peer_.readMessage()) {
            if (message->kind != transport::MessageKind::Data) continue;
            ++received;
            const std::string text = lineText(message->data);
            // The # closes the name, so that Player1 does not take Player12's lines for its own.
            const std::string own = name() + "#";
            if (!text.starts_with(own)) continue;
            const std::size_t seq = std::stoul(text.substr(own.size()));
            // Both ends of the time are the now handed to step, so the figure includes the wait
            // for the driver's next pass. Echoes of warm-up lines are not recorded.
            if (seq < sent_.size() && sent_[seq].measured)
                echoMs.push_back(std::chrono::duration<double, std::milli>(now - sent_[seq].at).count());
        }
    }
    // Has to come before the first step: nextSend_ starts at the clock's epoch, and step would
    // find a line due on each call.
    void startSending(Clock::time_point first) { nextSend_ = first; }
    std::size_t measuredSent() const {
        return static_cast<std::size_t>(
            std::count_if(sent_.begin(), sent_.end(), [](const Sent& s) { return s.measured; }));
    }

    std::vector<double> echoMs;
    long received = 0;

private:
    struct Sent {
        Clock::time_point at;
        bool measured;
    };

    int index_;
    transport::Peer peer_;
    transport::ConnectionId connection_ = 0;
    bool connected_ = false;
    Clock::time_point nextSend_;
    std::vector<Sent> sent_;
};

// The baseline server: approves everyone and sends each data message to every connection unchanged.
class BareRelay {
public:
    BareRelay()
        : peer_([] {
              transport::PeerConfig config = peerConfig();
              config.acceptIncoming = true;
              config.maxConnections = 512;
              return config;
          }()) {
        // The thread starts last, once the peer runs; if start fails, there is no thread to join.
        if (!peer_.start()) throw std::runtime_error("relay did not start");
        thread_ = std::thread([this] { serve(); });
    }
    // Joins before the members go away. serve() waits at most 20 ms for a message, so it soon sees
    // the flag.
    ~BareRelay() {
        stop_ = true;
        thread_.join();
    }
    std::uint16_t port() const { return peer_.port(); }

private:
    // Runs on the relay's own thread, the only one to touch connections_, which is why the list
    // has no lock.
    void serve() {
        while (!stop_) {
            peer_.waitMessage(std::chrono::milliseconds(20));
            while (auto message = peer_.readMessage()) {
                if (message->kind == transport::MessageKind::ConnectionApproval) {
                    peer_.approve(message->connection, {});
                    connections_.push_back(message->connection);
                } else if (message->kind == transport::MessageKind::Data && message->channel == 0) {
                    for (transport::ConnectionId to : connections_)
                        peer_.send(to, message->data, message->method, message->channel);
                }
            }
        }
    }

    transport::Peer peer_;
    std::vector<transport::ConnectionId> connections_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void runChat(benchmark::State& state, std::uint16_t port) {
    const int clientCount = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<ChatClient>> clients;
    for (int i = 0; i < clientCount; ++i) clients.push_back(std::make_unique<ChatClient>(i + 1, port));
    const auto connectBy = Clock::now() + std::chrono::seconds(30);
    for (auto& client : clients) {
        while (!client->connected()) {
            if (Clock::now() > connectBy) throw std::runtime_error("a client was not admitted");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < clientCount; ++i)
            clients[static_cast<std::size_t>(i)]->startSending(start + std::chrono::seconds(1) * i / clientCount);
        // From start: 2 s of warm-up, 10 s measured, 3 s of grace. With a line due each second up
        // to second 12, a client sends about twelve, of which ten are measured.
        const auto measureFrom = start + kWarmUp;
        const auto measureUntil = measureFrom + kMeasured;
        std::vector<std::thread> drivers;
        for (int d = 0; d < kDrivers; ++d) {
            drivers.emplace_back([&, d] {
                while (Clock::now() < measureUntil + kGrace) {
                    // Driver 1 steps clients 1, 5, 9 and so on; with 256 clients each driver has
                    // 64 and none is shared.
                    for (std::size_t i = static_cast<std::size_t>(d); i < clients.size(); i += kDrivers)
                        clients[i]->step(Clock::now(), measureFrom, measureUntil);
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
                }
            });
        }
        for (std::thread& driver : drivers) driver.join();
    }
    std::vector<double> echoes;
    std::size_t sent = 0;
    long received = 0;
    for (auto& client : clients) {
        echoes.insert(echoes.end(), client->echoMs.begin(), client->echoMs.end());
        sent += client->measuredSent();
        received += client->received;
    }
    state.counters["echo_p50_ms"] = bench::percentile(echoes, 0.5);
    state.counters["echo_p99_ms"] = bench::percentile(echoes, 0.99);
    // Measured lines less their echoes: 2,560 sent and 2,557 back give 3. An echo later than the
    // grace period counts as missing.
    state.counters["lines_not_echoed"] = static_cast<double>(sent - echoes.size());
    // Divided by the whole 15 s, since received counts data messages in all three phases. The
    // clients' totals are not reset between iterations, so the figure holds for a single one.
    state.counters["deliveries_per_s"] =
        static_cast<double>(received) / std::chrono::duration<double>(kWarmUp + kMeasured + kGrace).count();
}

void RoomServerChat(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);  // join lines would break up the table
    roomserver::RoomServerConfig config;
    config.appIdentifier = kApp;
    config.maxClients = 512;
    config.limits.perAddress = 512;  // every client is on loopback
    roomserver::RoomServer server(config);
    if (!server.start()) throw std::runtime_error("room server did not start");
    runChat(state, server.port());
}
// Real time is used because the main thread just waits in join while the drivers work.
BENCHMARK(RoomServerChat)->Arg(256)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BareTransportRelay(benchmark::State& state) {
    BareRelay relay;
    runChat(state, relay.port());
}
BENCHMARK(BareTransportRelay)->Arg(256)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
