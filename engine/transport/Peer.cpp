#include "engine/transport/Peer.h"

#include "engine/transport/ChannelMap.h"

#include <enet/enet.h>
#include <poll.h>

#include <algorithm>
#include <cstdint>
#include <mutex>

namespace engine::transport {
namespace {

constexpr auto kServiceInterval = std::chrono::milliseconds(5);
constexpr auto kClockInterval = std::chrono::seconds(1);
constexpr auto kShutdownGrace = std::chrono::milliseconds(500);
constexpr const char* kWrongIdentifier = "Wrong application identifier";
constexpr const char* kBadHello = "Bad connect request";
constexpr const char* kLost = "Connection lost";

// The peer whose network thread is the calling thread, for the datagram intercept, which gets no user data.
thread_local Peer* tlServicing = nullptr;

void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { enet_initialize(); });
}

void setPeerId(ENetPeer* peer, ConnectionId id) {
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
}

ConnectionId peerId(const ENetPeer* peer) {
    return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

}  // namespace

struct Peer::Connection {
    ConnectionId id = 0;
    ENetPeer* peer = nullptr;
    ConnectionStatus status = ConnectionStatus::InitiatedConnect;
    bool outgoing = false;   // we asked for it
    bool announced = false;  // the application has seen it: from connect(), or once a client's request arrived
    std::vector<std::uint8_t> hail;          // ours when outgoing, the client's otherwise
    std::string closeReason;                 // the first reason given by either side
    std::vector<IncomingMessage> early;      // data that overtook the approval on another channel
    ConnectionStatistics statistics;
};

Peer::Peer(PeerConfig config)
    : _config(std::move(config)), _random(std::random_device{}()),
      _loss(std::clamp(static_cast<double>(_config.simulatedLoss), 0.0, 1.0)) {
    initialiseOnce();
}

Peer::~Peer() { shutdown("Peer shut down"); }

bool Peer::start() {
    std::lock_guard lock(_lock);
    if (_host) return true;
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = _config.port;
    if (_config.bindAddress && enet_address_set_host(&address, _config.bindAddress->c_str()) != 0) return false;
    const bool bind = _config.bindAddress || _config.port != 0;
    _host = enet_host_create(bind ? &address : nullptr, _config.maxConnections, kProtocolChannelCount, 0, 0);
    if (!_host) return false;
    if (_config.simulatedLoss > 0) _host->intercept = &Peer::interceptDatagram;
    _nextClock = std::chrono::steady_clock::now() + kClockInterval;
    _stop = false;
    _thread = std::thread(&Peer::run, this);
    return true;
}

void Peer::shutdown(std::string_view reason) {
    {
        std::lock_guard lock(_lock);
        if (!_host) return;
        _stop = true;
    }
    _thread.join();
    std::lock_guard lock(_lock);
    const std::string text(reason);
    // A goodbye that arrives together with the disconnect is thrown away by the receiver, so each connection closes
    // only after its goodbye was acknowledged; a peer that does not answer in time is dropped.
    for (auto& [id, connection] : _connections) {
        if (connection->peer && connection->peer->state == ENET_PEER_STATE_CONNECTED)
            transmit({{}, id, kControlChannel, ENET_PACKET_FLAG_RELIABLE,
                      ControlFrame{ControlFrame::Kind::Goodbye, text, {}, 0}.encode(), true});
    }
    const auto deadline = std::chrono::steady_clock::now() + kShutdownGrace;
    while (anyPeerOpen() && std::chrono::steady_clock::now() < deadline) {
        ENetEvent event;
        if (enet_host_service(_host, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
            enet_packet_destroy(event.packet);
    }
    for (auto& [id, connection] : _connections) {
        if (connection->peer && connection->peer->state != ENET_PEER_STATE_DISCONNECTED)
            enet_peer_disconnect_now(connection->peer, 0);
        if (connection->announced) {
            _incoming.push({MessageKind::StatusChanged, id, ConnectionStatus::Disconnected,
                            connection->closeReason.empty() ? text : connection->closeReason, {}, {}, 0});
        }
    }
    _connections.clear();
    _delayed.clear();
    enet_host_destroy(_host);
    _host = nullptr;
}

bool Peer::running() const {
    std::lock_guard lock(_lock);
    return _host != nullptr;
}

std::uint16_t Peer::port() const {
    std::lock_guard lock(_lock);
    if (!_host) return 0;
    ENetAddress bound{};
    if (enet_socket_get_address(_host->socket, &bound) != 0) return 0;
    return bound.port;
}

std::optional<ConnectionId> Peer::connect(std::string_view host, std::uint16_t port,
                                          std::vector<std::uint8_t> hail) {
    ENetAddress address{};
    if (enet_address_set_host(&address, std::string(host).c_str()) != 0) return std::nullopt;
    address.port = port;
    std::lock_guard lock(_lock);
    if (!_host) return std::nullopt;
    for (const auto& [id, connection] : _connections) {
        if (connection->peer && connection->peer->address.host == address.host &&
            connection->peer->address.port == address.port)
            return std::nullopt;
    }
    ENetPeer* peer = enet_host_connect(_host, &address, kProtocolChannelCount, 0);
    if (!peer) return std::nullopt;
    auto connection = std::make_unique<Connection>();
    connection->id = ++_lastId;
    connection->peer = peer;
    connection->outgoing = true;
    connection->announced = true;
    connection->hail = std::move(hail);
    setPeerId(peer, connection->id);
    announce(*connection, ConnectionStatus::InitiatedConnect);
    const ConnectionId id = connection->id;
    _connections.emplace(id, std::move(connection));
    enet_host_flush(_host);
    return id;
}

bool Peer::approve(ConnectionId id, std::vector<std::uint8_t> hail) {
    std::lock_guard lock(_lock);
    Connection* connection = find(id);
    if (!connection || connection->status != ConnectionStatus::RespondedAwaitingApproval) return false;
    connection->status = ConnectionStatus::Connected;
    announce(*connection, ConnectionStatus::Connected, connection->hail);
    sendControl(id, {ControlFrame::Kind::Approve, {}, std::move(hail), 0}, false);
    return true;
}

void Peer::deny(ConnectionId id, std::string_view reason) {
    std::lock_guard lock(_lock);
    Connection* connection = find(id);
    if (!connection || connection->status != ConnectionStatus::RespondedAwaitingApproval) return;
    sendControl(id, {ControlFrame::Kind::Deny, std::string(reason), {}, 0}, true);
    finish(id, std::string(reason));
}

void Peer::disconnect(ConnectionId id, std::string_view reason) {
    std::lock_guard lock(_lock);
    Connection* connection = find(id);
    if (!connection || connection->status == ConnectionStatus::Disconnecting) return;
    if (connection->closeReason.empty()) connection->closeReason = reason;
    if (!connection->peer || connection->peer->state != ENET_PEER_STATE_CONNECTED) {
        // Still shaking hands underneath: there is nobody to say goodbye to yet.
        if (connection->peer) enet_peer_reset(connection->peer);
        finish(id, connection->closeReason);
        return;
    }
    connection->status = ConnectionStatus::Disconnecting;
    announce(*connection, ConnectionStatus::Disconnecting);
    sendControl(id, {ControlFrame::Kind::Goodbye, std::string(reason), {}, 0}, true);
}

SendResult Peer::send(ConnectionId id, std::span<const std::uint8_t> bytes, DeliveryMethod method, int channel) {
    if (!channelAllowed(method, channel)) return SendResult::BadChannel;
    std::lock_guard lock(_lock);
    Connection* connection = find(id);
    if (!connection || connection->status != ConnectionStatus::Connected) return SendResult::NotConnected;
    ++connection->statistics.messagesSent;
    schedule({{}, id, protocolChannel(method, channel), packetFlags(method), {bytes.begin(), bytes.end()}, false});
    return SendResult::Queued;
}

std::optional<IncomingMessage> Peer::readMessage() { return _incoming.pop(); }

bool Peer::waitMessage(std::chrono::milliseconds timeout) { return _incoming.wait(timeout); }

ConnectionStatus Peer::status(ConnectionId id) const {
    std::lock_guard lock(_lock);
    const Connection* connection = find(id);
    return connection ? connection->status : ConnectionStatus::Disconnected;
}

ConnectionStatistics Peer::statistics(ConnectionId id) const {
    std::lock_guard lock(_lock);
    const Connection* connection = find(id);
    if (!connection) return {};
    ConnectionStatistics figures = connection->statistics;
    if (connection->peer) figures.averageRoundtrip = connection->peer->roundTripTime / 1000.0;
    return figures;
}

std::optional<std::uint32_t> Peer::remoteHost(ConnectionId id) const {
    std::lock_guard lock(_lock);
    const Connection* connection = find(id);
    if (!connection || !connection->peer) return std::nullopt;
    return connection->peer->address.host;
}

int Peer::interceptDatagram(_ENetHost* host, _ENetEvent* /*event*/) {
    Peer* self = tlServicing;
    if (!self || !self->_loss(self->_random)) return 0;
    self->dropDatagramFrom(host->receivedAddress.host, host->receivedAddress.port);
    return 1;
}

void Peer::dropDatagramFrom(std::uint32_t host, std::uint16_t port) {
    for (auto& [id, connection] : _connections) {
        if (connection->peer && connection->peer->address.host == host && connection->peer->address.port == port)
            ++connection->statistics.messagesDropped;
    }
}

void Peer::run() {
    tlServicing = this;
    while (!_stop) {
        pollfd socket{_host->socket, POLLIN, 0};
        ::poll(&socket, 1, pollTimeoutMs());
        std::lock_guard lock(_lock);
        const auto now = std::chrono::steady_clock::now();
        while (!_delayed.empty() && _delayed.front().due <= now) {
            transmit(_delayed.front());
            _delayed.pop_front();
        }
        ENetEvent event;
        while (enet_host_service(_host, &event, 0) > 0) handleEvent(event);
        sendClocks();
        enet_host_flush(_host);
    }
    tlServicing = nullptr;
}

int Peer::pollTimeoutMs() {
    std::lock_guard lock(_lock);
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(kServiceInterval);
    if (!_delayed.empty()) {
        const auto untilDue = std::chrono::ceil<std::chrono::milliseconds>(_delayed.front().due -
                                                                            std::chrono::steady_clock::now());
        wait = std::clamp(untilDue, std::chrono::milliseconds(0), wait);
    }
    return static_cast<int>(wait.count());
}

void Peer::handleEvent(ENetEvent& event) {
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            if (Connection* connection = find(peerId(event.peer)); connection && connection->outgoing) {
                sendControl(connection->id, {ControlFrame::Kind::Hello, _config.appIdentifier, connection->hail, 0},
                            false);
                return;
            }
            if (!_config.acceptIncoming) {
                enet_peer_reset(event.peer);
                return;
            }
            auto connection = std::make_unique<Connection>();
            connection->id = ++_lastId;
            connection->peer = event.peer;
            setPeerId(event.peer, connection->id);
            _connections.emplace(connection->id, std::move(connection));
            return;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            Connection* connection = find(peerId(event.peer));
            if (connection) {
                const std::span<const std::uint8_t> bytes(event.packet->data, event.packet->dataLength);
                connection->statistics.bytesReceived += bytes.size();
                if (event.channelID == kControlChannel) {
                    handleControl(*connection, bytes);
                } else {
                    handleData(*connection, event.channelID, bytes);
                }
            }
            enet_packet_destroy(event.packet);
            return;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            Connection* connection = find(peerId(event.peer));
            if (!connection) return;
            connection->peer = nullptr;
            finish(connection->id, connection->closeReason.empty() ? kLost : connection->closeReason);
            return;
        }
        case ENET_EVENT_TYPE_NONE: return;
    }
}

void Peer::handleControl(Connection& connection, std::span<const std::uint8_t> bytes) {
    const std::optional<ControlFrame> frame = ControlFrame::decode(bytes);
    if (!frame) return;
    switch (frame->kind) {
        case ControlFrame::Kind::Hello: {
            if (connection.outgoing || connection.announced) return;
            if (frame->text != _config.appIdentifier) {
                sendControl(connection.id, {ControlFrame::Kind::Deny, kWrongIdentifier, {}, 0}, true);
                finish(connection.id, kWrongIdentifier);
                return;
            }
            connection.status = ConnectionStatus::RespondedAwaitingApproval;
            connection.announced = true;
            connection.hail = frame->hail;
            announce(connection, ConnectionStatus::RespondedAwaitingApproval);
            _incoming.push({MessageKind::ConnectionApproval, connection.id, connection.status, {}, frame->hail, {}, 0});
            return;
        }
        case ControlFrame::Kind::Approve: {
            if (!connection.outgoing || connection.status != ConnectionStatus::InitiatedConnect) return;
            connection.status = ConnectionStatus::Connected;
            announce(connection, ConnectionStatus::Connected, frame->hail);
            for (IncomingMessage& message : connection.early) _incoming.push(std::move(message));
            connection.early.clear();
            return;
        }
        case ControlFrame::Kind::Deny:
        case ControlFrame::Kind::Goodbye:
            if (connection.closeReason.empty()) connection.closeReason = frame->text;
            return;
        case ControlFrame::Kind::Clock:
            connection.statistics.remoteTimeOffset =
                frame->clock + connection.peer->roundTripTime / 2000.0 - clockSeconds();
            return;
    }
}

void Peer::handleData(Connection& connection, std::uint8_t channel, std::span<const std::uint8_t> bytes) {
    const std::optional<ChannelRoute> route = routeOf(channel);
    if (!route) return;
    IncomingMessage message{MessageKind::Data, connection.id, connection.status, {}, {bytes.begin(), bytes.end()},
                            route->method, route->channel};
    if (connection.status == ConnectionStatus::Connected) {
        ++connection.statistics.messagesReceived;
        _incoming.push(std::move(message));
    } else if (connection.outgoing && connection.status == ConnectionStatus::InitiatedConnect) {
        ++connection.statistics.messagesReceived;
        connection.early.push_back(std::move(message));
    }
}

Peer::Connection* Peer::find(ConnectionId id) {
    const auto found = _connections.find(id);
    return found == _connections.end() ? nullptr : found->second.get();
}

const Peer::Connection* Peer::find(ConnectionId id) const {
    const auto found = _connections.find(id);
    return found == _connections.end() ? nullptr : found->second.get();
}

ENetPeer* Peer::livePeer(ConnectionId id) {
    Connection* connection = find(id);
    if (connection && connection->peer && connection->peer->state == ENET_PEER_STATE_CONNECTED)
        return connection->peer;
    // A denied connection is forgotten at once, but its denial still has to reach it.
    for (std::size_t i = 0; i < _host->peerCount; ++i) {
        ENetPeer* peer = &_host->peers[i];
        if (peerId(peer) == id && peer->state == ENET_PEER_STATE_CONNECTED) return peer;
    }
    return nullptr;
}

void Peer::schedule(Outgoing outgoing) {
    if (_config.simulatedMinimumLatency <= 0) {
        transmit(outgoing);
        enet_host_flush(_host);
        return;
    }
    outgoing.due = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(_config.simulatedMinimumLatency));
    _delayed.push_back(std::move(outgoing));
}

void Peer::transmit(const Outgoing& outgoing) {
    ENetPeer* peer = livePeer(outgoing.to);
    if (!peer) return;
    ENetPacket* packet = enet_packet_create(outgoing.bytes.data(), outgoing.bytes.size(), outgoing.flags);
    if (!packet) return;
    if (enet_peer_send(peer, outgoing.channel, packet) != 0) {
        enet_packet_destroy(packet);
    } else if (Connection* connection = find(outgoing.to)) {
        connection->statistics.bytesSent += outgoing.bytes.size();
    }
    if (outgoing.closeAfter) enet_peer_disconnect_later(peer, 0);
}

void Peer::sendControl(ConnectionId to, const ControlFrame& frame, bool closeAfter) {
    const std::uint32_t flags = frame.kind == ControlFrame::Kind::Clock ? 0 : ENET_PACKET_FLAG_RELIABLE;
    schedule({{}, to, kControlChannel, flags, frame.encode(), closeAfter});
}

void Peer::sendClocks() {
    const auto now = std::chrono::steady_clock::now();
    if (now < _nextClock) return;
    _nextClock = now + kClockInterval;
    for (const auto& [id, connection] : _connections) {
        if (connection->status == ConnectionStatus::Connected)
            sendControl(id, {ControlFrame::Kind::Clock, {}, {}, clockSeconds()}, false);
    }
}

void Peer::announce(const Connection& connection, ConnectionStatus status, std::vector<std::uint8_t> hail) {
    if (!connection.announced) return;
    _incoming.push({MessageKind::StatusChanged, connection.id, status, {}, std::move(hail), {}, 0});
}

void Peer::finish(ConnectionId id, const std::string& reason) {
    const auto found = _connections.find(id);
    if (found == _connections.end()) return;
    if (found->second->announced)
        _incoming.push({MessageKind::StatusChanged, id, ConnectionStatus::Disconnected, reason, {}, {}, 0});
    _connections.erase(found);
}

bool Peer::anyPeerOpen() const {
    for (std::size_t i = 0; i < _host->peerCount; ++i) {
        if (_host->peers[i].state != ENET_PEER_STATE_DISCONNECTED) return true;
    }
    return false;
}

double Peer::clockSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _epoch).count();
}

}  // namespace engine::transport
