// Damaged server traffic through a connection's receive path: hails, headers, the command table and the room and
// chat handlers. The input is a list of records, each a kind byte, a 16-bit little-endian length and that many
// bytes: kind 0 is the server's approval hail, kind 1 a disconnection, any other kind a data message on channel
// (kind - 2) % 32; the encrypted channel's messages are sealed as the fake peer's cipher seals them. Every record must
// be read without a crash; damaged ones are logged and dropped.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "netclient/connection/OrvaneConnection.h"
#include "netclient/testing/FakePeer.h"

namespace {

using namespace netclient;

std::deque<transport::IncomingMessage> recordsOf(const std::uint8_t* data, std::size_t size) {
    std::deque<transport::IncomingMessage> records;
    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t kind = data[at];
        const std::size_t length = std::min<std::size_t>(data[at + 1] | std::size_t{data[at + 2]} << 8, size - at - 3);
        transport::IncomingMessage record;
        record.connection = 1;
        record.data.assign(data + at + 3, data + at + 3 + length);
        if (kind < 2) {
            record.kind = transport::MessageKind::StatusChanged;
            record.status =
                kind == 0 ? transport::ConnectionStatus::Connected : transport::ConnectionStatus::Disconnected;
        } else {
            record.kind = transport::MessageKind::Data;
            record.method = transport::DeliveryMethod::ReliableOrdered;
            record.channel = (kind - 2) % transport::kSequenceChannels;
        }
        records.push_back(std::move(record));
        at += 3 + length;
    }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Config config;
    config.ServerIp = "127.0.0.1";
    auto network = std::make_shared<testing::FakeNetwork>();
    network->incoming = recordsOf(data, size);
    const std::size_t count = network->incoming.size();
    OrvaneConnection connection(config, testing::fakePeers(network));
    connection.Connect(Bytes{});
    // The link stays up whatever the records say, so every send is taken.
    network->status = transport::ConnectionStatus::Connected;
    // A damaged record ends its Tick; the rest are read by the next ones.
    for (std::size_t tick = 0; tick <= count && !network->incoming.empty(); ++tick) connection.EngineCalls.Tick(0.05f);
    return 0;
}
