// Damaged server traffic through a connection's receive path: hails, headers, the command table and the room and
// chat handlers. The input is a list of records, each a kind byte, a 16-bit little-endian length and that many
// bytes: kind 0 is the server's approval hail, kind 1 a disconnection, any other kind a data message on channel
// (kind - 2) % 32. Every record must be read without a crash; damaged ones are logged and dropped.

#include "netclient/connection/OrvaneConnection.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

namespace {

using namespace netclient;

// Sealed messages are a marker byte and the plain bytes, so the fuzzer can reach the encrypted channel.
class MarkerCipher : public transport::IMessageCipher {
public:
    Bytes Encrypt(std::span<const std::uint8_t> message) const override {
        Bytes sealed(message.size() + 1, 0xEE);
        std::copy(message.begin(), message.end(), sealed.begin() + 1);
        return sealed;
    }
    std::optional<Bytes> Decrypt(std::span<const std::uint8_t> ciphertext) const override {
        if (ciphertext.empty() || ciphertext[0] != 0xEE) return std::nullopt;
        return Bytes(ciphertext.begin() + 1, ciphertext.end());
    }
};

// Plays the records back as the server's traffic and accepts every send.
class ReplayPeer : public transport::IClientPeer {
public:
    explicit ReplayPeer(std::deque<transport::IncomingMessage> records) : _records(std::move(records)) {}

    bool Start() override { return true; }
    std::optional<transport::ConnectionHandle> Connect(const std::string&, int, const Bytes&) override { return 1; }
    transport::ConnectionStatus Status(transport::ConnectionHandle) const override {
        return transport::ConnectionStatus::Connected;
    }
    void Disconnect(transport::ConnectionHandle, std::string_view) override {}
    transport::SendResult Send(transport::ConnectionHandle, std::span<const std::uint8_t>, transport::DeliveryMethod method,
                               int channel) override {
        return transport::channelAllowed(method, channel) ? transport::SendResult::Queued
                                                          : transport::SendResult::BadChannel;
    }
    std::optional<transport::IncomingMessage> ReadMessage() override {
        if (_records.empty()) return std::nullopt;
        transport::IncomingMessage record = std::move(_records.front());
        _records.pop_front();
        return record;
    }
    transport::PeerStatistics Statistics(transport::ConnectionHandle) const override { return {}; }
    std::unique_ptr<transport::IMessageCipher> CreateCipher(std::string_view) const override {
        return std::make_unique<MarkerCipher>();
    }

    bool done() const { return _records.empty(); }

private:
    std::deque<transport::IncomingMessage> _records;
};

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
            record.status = kind == 0 ? transport::ConnectionStatus::Connected : transport::ConnectionStatus::Disconnected;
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
    ReplayPeer* peer = nullptr;
    auto records = recordsOf(data, size);
    const std::size_t count = records.size();
    OrvaneConnection connection(config, [&](const transport::PeerSettings&) {
        auto made = std::make_unique<ReplayPeer>(std::move(records));
        peer = made.get();
        return made;
    });
    connection.Connect(Bytes{});
    // A damaged record ends its Tick; the rest are read by the next ones.
    for (std::size_t tick = 0; tick <= count && !peer->done(); ++tick) connection.EngineCalls.Tick(0.05f);
    return 0;
}
