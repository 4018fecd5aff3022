// Transform frames of 250 moving entities at 25 network frames a second: the owner's change detection, frame
// encoding and send, and a receiver's frame decoding and taking of every record. One iteration is one network
// frame, so the time per iteration is the CPU time per frame; the counters give the bytes on the wire.

#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "netclient/connection/OrvaneConnection.h"
#include "netclient/messaging/DataMessage.h"
#include "netclient/testing/FakePeer.h"

namespace {

using namespace netclient;

constexpr int kEntities = 250;
constexpr int kFramesPerSecond = 25;

// A client inside a room of 25 frames a second, holding 250 entities of one owner.
class Client {
public:
    Client(std::int32_t myId, std::int32_t owner) {
        config.ServerIp = "127.0.0.1";
        connection = std::make_unique<OrvaneConnection>(config, testing::fakePeers(network));
        connection->Connect(Bytes{});
        network->status = transport::ConnectionStatus::Connected;
        connection->Api.MyId = myId;
        InstanceInfo room;
        room.Id = 1;
        room.FrameRate = kFramesPerSecond;
        connection->Api.Instances.Current = room;
        connection->Api.EngineDelta = 1.0f / kFramesPerSecond;
        for (int i = 1; i <= kEntities; ++i) {
            InternalMessages::MessNetEntityInstantiate announced;
            announced.NetID = i;
            announced.OwnerClientId = owner;
            announced.Rotation = {0, 0, 0, 1};
            manager().RemoteInstantiate(announced);
        }
    }

    NetEntityManager& manager() { return connection->Api.NetEntity; }
    // Every entity walks a circle and turns, as a crowd of players does.
    void move(int frame) {
        for (const auto& entity : manager().GetAll()) {
            const float angle = 0.05f * static_cast<float>(frame) + 0.1f * static_cast<float>(entity->NetID);
            entity->transform.Position = {10 * std::cos(angle), 0, 10 * std::sin(angle)};
            entity->transform.Rotation = {0, std::sin(angle / 2), 0, std::cos(angle / 2)};
        }
    }

    // The message sent last (none: empty); all are dropped, so memory stays flat over a long run.
    Bytes takeSent() {
        if (network->sent.empty()) return {};
        Bytes last = std::move(network->sent.back().bytes);
        network->sent.clear();
        return last;
    }

    Config config;
    std::shared_ptr<testing::FakeNetwork> network = std::make_shared<testing::FakeNetwork>();
    std::unique_ptr<OrvaneConnection> connection;
};

void EncodeMovingFrame(benchmark::State& state) {
    Client owner(1, 1);
    int frame = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        owner.move(++frame);
        owner.manager().SendTransforms();
        bytes += owner.takeSent().size();
    }
    const double perFrame = static_cast<double>(bytes) / static_cast<double>(state.iterations());
    state.counters["bytes_per_frame"] = perFrame;
    state.counters["bytes_per_second"] = perFrame * kFramesPerSecond;
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(EncodeMovingFrame);

void DecodeMovingFrame(benchmark::State& state) {
    Client owner(1, 1);
    Client receiver(2, 1);
    // A run of consecutive frames as the owner sends them, replayed in a loop.
    std::vector<Bytes> frames;
    for (int frame = 1; frame <= 64; ++frame) {
        owner.move(frame);
        owner.manager().SendTransforms();
        const Bytes sent = owner.takeSent();
        frames.emplace_back(sent.begin() + DataMessage::kHeaderSize, sent.end());
    }
    std::size_t next = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const Bytes& payload = frames[next++ % frames.size()];
        receiver.manager().InTransformFrame(payload);
        receiver.manager().FrameUpdate();
        bytes += payload.size() + 1;  // the server's code byte in front
    }
    const double perFrame = static_cast<double>(bytes) / static_cast<double>(state.iterations());
    state.counters["bytes_per_frame"] = perFrame;
    state.counters["bytes_per_second"] = perFrame * kFramesPerSecond;
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(DecodeMovingFrame);

}  // namespace
