/*
 * Adapts the engine's transport peer to the client library's peer interface, translating statuses,
 * delivery methods, results and messages between the two sets of types. The engine peer is built
 * by the first Connect, because its bind address depends on the host. Until then the other calls
 * answer as if there were no link: disconnected, no messages, zero figures. A compile-time check
 * keeps the two sides' delivery methods and channel rules in step.
 */
#include "netclient/enet/EnetClientPeer.h"

#include <arpa/inet.h>

#include "netclient/enet/XteaMessageCipher.h"

namespace netclient::enet {
namespace {

namespace engine_transport = engine::transport;

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (host == "localhost") return true;
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

// Both states before approval merge into Connecting, so a caller cannot tell them apart.
transport::ConnectionStatus statusOf(engine_transport::ConnectionStatus status) {
    switch (status) {
    case engine_transport::ConnectionStatus::InitiatedConnect:
    case engine_transport::ConnectionStatus::RespondedAwaitingApproval: return transport::ConnectionStatus::Connecting;
    case engine_transport::ConnectionStatus::Connected: return transport::ConnectionStatus::Connected;
    case engine_transport::ConnectionStatus::Disconnecting: return transport::ConnectionStatus::Disconnecting;
    case engine_transport::ConnectionStatus::Disconnected: return transport::ConnectionStatus::Disconnected;
    }
    // Reached only by a value outside the enumerators above, which is treated as no link.
    return transport::ConnectionStatus::Disconnected;
}

// Must stay the inverse of methodOf; channelRulesAgree tests the round trip while compiling, which
// is why both are constexpr.
constexpr engine_transport::DeliveryMethod engineMethodOf(transport::DeliveryMethod method) {
    switch (method) {
    case transport::DeliveryMethod::Unreliable: return engine_transport::DeliveryMethod::Unreliable;
    case transport::DeliveryMethod::UnreliableSequenced: return engine_transport::DeliveryMethod::UnreliableSequenced;
    case transport::DeliveryMethod::ReliableUnordered: return engine_transport::DeliveryMethod::ReliableUnordered;
    case transport::DeliveryMethod::ReliableSequenced: return engine_transport::DeliveryMethod::ReliableSequenced;
    case transport::DeliveryMethod::ReliableOrdered: return engine_transport::DeliveryMethod::ReliableOrdered;
    }
    return engine_transport::DeliveryMethod::Unreliable;
}

constexpr transport::DeliveryMethod methodOf(engine_transport::DeliveryMethod method) {
    switch (method) {
    case engine_transport::DeliveryMethod::Unreliable: return transport::DeliveryMethod::Unreliable;
    case engine_transport::DeliveryMethod::UnreliableSequenced: return transport::DeliveryMethod::UnreliableSequenced;
    case engine_transport::DeliveryMethod::ReliableUnordered: return transport::DeliveryMethod::ReliableUnordered;
    case engine_transport::DeliveryMethod::ReliableSequenced: return transport::DeliveryMethod::ReliableSequenced;
    case engine_transport::DeliveryMethod::ReliableOrdered: return transport::DeliveryMethod::ReliableOrdered;
    }
    return transport::DeliveryMethod::Unreliable;
}

// The engine peer decides which channels a method may use; the client library states the same rule for its own
// peers, and this holds the two together.
constexpr bool channelRulesAgree() {
    // A delivery method added to the enum must be added to this list too, or the check passes
    // without looking at it.
    constexpr transport::DeliveryMethod methods[] = {
        transport::DeliveryMethod::Unreliable, transport::DeliveryMethod::UnreliableSequenced,
        transport::DeliveryMethod::ReliableUnordered, transport::DeliveryMethod::ReliableSequenced,
        transport::DeliveryMethod::ReliableOrdered};
    for (transport::DeliveryMethod method : methods) {
        if (methodOf(engineMethodOf(method)) != method) return false;
        // The range goes one step past each end, from -1 up to the channel count itself, so that
        // the rules must also agree on the values just outside 0 to count - 1.
        for (int channel = -1; channel <= transport::kSequenceChannels; ++channel)
            if (transport::channelAllowed(method, channel) !=
                engine_transport::channelAllowed(engineMethodOf(method), channel))
                return false;
    }
    // The loop is bounded by the client library's count alone, so a larger count in the engine
    // would slip through without this comparison.
    return transport::kSequenceChannels == engine_transport::kSequenceChannels;
}
static_assert(channelRulesAgree(), "the client library's channel rule differs from the engine peer's");

transport::SendResult resultOf(engine_transport::SendResult result) {
    switch (result) {
    case engine_transport::SendResult::Queued: return transport::SendResult::Queued;
    case engine_transport::SendResult::BadChannel: return transport::SendResult::BadChannel;
    case engine_transport::SendResult::NotConnected: return transport::SendResult::NotConnected;
    }
    return transport::SendResult::NotConnected;
}

}  // namespace

// Each call of the returned maker gives a new peer, owned by the caller; NetworkCore makes one at
// its first request and keeps it.
transport::PeerFactory EnetClientPeer::Factory() {
    return [](const transport::PeerSettings& settings) { return std::make_unique<EnetClientPeer>(settings); };
}

EnetClientPeer::~EnetClientPeer() {
    // There is nothing to shut down when Connect never got as far as building the engine peer.
    if (peer_) peer_->shutdown("Bye");
}

std::optional<transport::ConnectionHandle> EnetClientPeer::Connect(const std::string& host, int port,
                                                                   const Bytes& hail) {
    // Must come before the narrowing cast below, which would quietly turn port 70000 into 4464.
    // The empty result tells NetworkCore::request that no new link was made.
    if (port < 0 || port > 0xFFFF) return std::nullopt;
    // Later calls reuse this peer, so the configuration, including the bind address chosen from
    // the first host, is fixed here.
    if (!peer_) {
        engine_transport::PeerConfig config;
        config.appIdentifier = settings_.appIdentifier;
        config.bindAddress = isLoopback(host) ? std::optional<std::string>("127.0.0.1") : std::nullopt;
        config.maxConnections = 2;
        config.simulatedLoss = settings_.simulatedLoss;
        config.simulatedMinimumLatency = settings_.simulatedMinimumLatency;
        peer_ = std::make_unique<engine_transport::Peer>(config);
    }
    // Runs on every Connect, also when the peer is reused. After a failure the peer object is
    // kept, so the next call tries to start it again.
    if (!peer_->start()) return std::nullopt;
    return peer_->connect(host, static_cast<std::uint16_t>(port), hail);
}

transport::ConnectionStatus EnetClientPeer::Status(transport::ConnectionHandle connection) const {
    // NetworkCore::Connected relies on this answer to be false before the first Connect.
    return peer_ ? statusOf(peer_->status(connection)) : transport::ConnectionStatus::Disconnected;
}

void EnetClientPeer::Disconnect(transport::ConnectionHandle connection, std::string_view reason) {
    if (peer_) peer_->disconnect(connection, reason);
}

transport::SendResult EnetClientPeer::Send(transport::ConnectionHandle connection,
                                           std::span<const std::uint8_t> message, transport::DeliveryMethod method,
                                           int channel) {
    // The channel is judged first, so a bad one is reported as BadChannel even when there is no
    // link at all.
    if (!transport::channelAllowed(method, channel)) return transport::SendResult::BadChannel;
    if (!peer_) return transport::SendResult::NotConnected;
    return resultOf(peer_->send(connection, message, engineMethodOf(method), channel));
}

std::optional<transport::IncomingMessage> EnetClientPeer::ReadMessage() {
    if (!peer_) return std::nullopt;
    while (std::optional<engine_transport::IncomingMessage> message = peer_->readMessage()) {
        // A client peer accepts no connections, so approval requests never come; only these two kinds do.
        if (message->kind == engine_transport::MessageKind::ConnectionApproval) continue;
        transport::IncomingMessage read;
        // Whatever is not data becomes a status change; this holds only because approval requests
        // were skipped above.
        read.kind = message->kind == engine_transport::MessageKind::Data ? transport::MessageKind::Data
                                                                         : transport::MessageKind::StatusChanged;
        read.connection = message->connection;
        read.status = statusOf(message->status);
        // The engine's message is a local that ends with this iteration, so its text and bytes are
        // moved out instead of copied.
        read.reason = std::move(message->reason);
        read.data = std::move(message->data);
        read.method = methodOf(message->method);
        read.channel = message->channel;
        return read;
    }
    return std::nullopt;
}

transport::PeerStatistics EnetClientPeer::Statistics(transport::ConnectionHandle connection) const {
    if (!peer_) return {};
    const engine_transport::ConnectionStatistics figures = peer_->statistics(connection);
    // The values are matched by position, so their order must follow the fields of
    // transport::PeerStatistics; two swapped counters would still compile and give wrong figures.
    return {figures.bytesSent,       figures.bytesReceived,    figures.messagesSent,    figures.messagesReceived,
            figures.messagesDropped, figures.averageRoundtrip, figures.remoteTimeOffset};
}

// Needs no engine peer, so it works at any time. The server has to derive its key from the same
// text for the two ciphers to match.
std::unique_ptr<transport::IMessageCipher> EnetClientPeer::CreateCipher(std::string_view keyText) const {
    return std::make_unique<XteaMessageCipher>(keyText);
}

// Without an engine peer this returns false at once and does not wait for the timeout, so a loop
// around it would spin.
bool EnetClientPeer::WaitMessage(std::chrono::milliseconds timeout) { return peer_ && peer_->waitMessage(timeout); }

}  // namespace netclient::enet
