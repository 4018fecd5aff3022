// Chat lines through the reference room server on loopback: the round trip of one line from a client back to
// itself (median and 99th percentile), and how many lines a second one client gets relayed.

#include "engine/core/Log.h"
#include "netclient/bits/BitOrvane.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/enet/EnetClientPeer.h"
#include "services/roomserver/RoomServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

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

double percentile(std::vector<double>& samples, double fraction) {
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(rank), samples.end());
    return samples[rank];
}

void ChatLineRoundTrip(benchmark::State& state) {
    Loopback loopback;
    std::vector<double> microseconds;
    for (auto _ : state) {
        const long expected = loopback.linesReceived + 1;
        const auto start = std::chrono::steady_clock::now();
        loopback.sendLine();
        loopback.pumpUntil([&] { return loopback.linesReceived == expected; });
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_us"] = percentile(microseconds, 0.5);
    state.counters["p99_us"] = percentile(microseconds, 0.99);
}
BENCHMARK(ChatLineRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(5000)->UseRealTime();

void ChatLinesPerSecond(benchmark::State& state) {
    Loopback loopback;
    const long burst = state.range(0);
    for (auto _ : state) {
        const long expected = loopback.linesReceived + burst;
        for (long i = 0; i < burst; ++i) loopback.sendLine();
        loopback.pumpUntil([&] { return loopback.linesReceived == expected; });
    }
    state.SetItemsProcessed(state.iterations() * burst);
}
BENCHMARK(ChatLinesPerSecond)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
