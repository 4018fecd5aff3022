#include "services/roomserver/RoomServer.h"

#include "engine/core/Log.h"
#include "netclient/bits/BitOrvane.h"
#include "netclient/connection/ConnectHail.h"
#include "netclient/connection/ServerHail.h"
#include "netclient/messages/DecodeError.h"
#include "netclient/messaging/DecodeData.h"

#include <chrono>
#include <exception>
#include <string>

namespace roomserver {
namespace {

namespace transport = engine::transport;
using namespace netclient::InternalMessages;

constexpr auto kWaitStep = std::chrono::milliseconds(20);
constexpr auto kSweepInterval = std::chrono::milliseconds(100);
constexpr std::uint8_t kMalformedHail = 1;
constexpr std::uint8_t kNameConnected = 2;
constexpr std::uint8_t kAddressFull = 3;

transport::PeerConfig peerConfig(const RoomServerConfig& config) {
    transport::PeerConfig peer;
    peer.appIdentifier = config.appIdentifier;
    peer.bindAddress = config.host;
    peer.port = config.port;
    peer.acceptIncoming = true;
    peer.maxConnections = config.maxClients;
    return peer;
}

// The player's name from a hail payload of the chat's form (id, then name); empty when it has another form.
std::string claimedName(const std::optional<netclient::Bytes>& payload) {
    if (!payload) return {};
    try {
        netclient::BitOrvane reader(*payload);
        reader.ReadInt();
        return reader.ReadString();
    } catch (const netclient::DecodeError&) {
        return {};
    }
}

}  // namespace

RoomServer::RoomServer(RoomServerConfig config)
    : _config(std::move(config)), _peer(peerConfig(_config)), _outbox(_peer, _state),
      _entities(_state, _outbox), _rooms(_state, _outbox, _entities, _config.frameRate), _chat(_state, _outbox),
      _guard(_config.limits) {}

RoomServer::~RoomServer() { stop(); }

bool RoomServer::start() {
    if (_thread.joinable()) return true;
    if (!_peer.start()) return false;
    _stop = false;
    _thread = std::thread(&RoomServer::serve, this);
    return true;
}

void RoomServer::stop() {
    if (!_thread.joinable()) return;
    _stop = true;
    _thread.join();
    _peer.shutdown("Server stopping");
    _state = ServerState{};
    _guard = ConnectionGuard(_config.limits);
}

void RoomServer::serve() {
    while (!_stop) {
        _peer.waitMessage(kWaitStep);
        while (std::optional<transport::IncomingMessage> message = _peer.readMessage()) handle(*message);
        dropOverdue();
    }
}

void RoomServer::dropOverdue() {
    const auto now = std::chrono::steady_clock::now();
    if (now < _nextSweep) return;
    _nextSweep = now + kSweepInterval;
    const auto received = [this](transport::ConnectionId connection) {
        return _peer.statistics(connection).bytesReceived;
    };
    for (const ConnectionGuard::Overdue& overdue : _guard.overdue(now, received))
        _peer.disconnect(overdue.connection, overdue.reason);
}

void RoomServer::handle(const transport::IncomingMessage& message) {
    try {
        switch (message.kind) {
            case transport::MessageKind::ConnectionApproval: admit(message.connection, message.data); return;
            case transport::MessageKind::StatusChanged:
                if (message.status == transport::ConnectionStatus::Disconnected)
                    dismiss(message.connection, message.reason);
                return;
            case transport::MessageKind::Data:
                if (ServerClient* client = _state.clientOn(message.connection)) dispatch(*client, message);
                return;
        }
    } catch (const std::exception& error) {
        engine::Log::warning("roomserver: message on connection " + std::to_string(message.connection) +
                             " dropped: " + error.what());
    }
}

void RoomServer::admit(transport::ConnectionId connection, const netclient::Bytes& hail) {
    std::optional<netclient::ConnectHail> request;
    try {
        request = netclient::ConnectHail::Decode(hail);
    } catch (const netclient::DecodeError&) {
        refuse(connection, kMalformedHail, "Malformed connect hail");
        return;
    }
    std::string name = claimedName(request->payload);
    // A name is bound to one connection at a time, so nobody can speak as a player who is here.
    if (!name.empty() && _state.nameConnected(name)) {
        refuse(connection, kNameConnected, "Name already connected");
        return;
    }
    const std::optional<std::uint32_t> address = _peer.remoteHost(connection);
    if (!address || !_guard.admit(connection, *address, std::chrono::steady_clock::now())) {
        refuse(connection, kAddressFull, "Too many connections from this address");
        return;
    }
    const std::int32_t id = ++_state.lastClientId;
    if (name.empty()) name = "Player " + std::to_string(id);
    const transport::XteaCipher cipher(netclient::cipherKeyText(id, _config.appIdentifier));
    _state.clients.emplace(id, ServerClient{id, std::move(name), connection, cipher, 0, std::nullopt});
    _state.clientByConnection[connection] = id;
    _peer.approve(connection, netclient::ServerHail::Accept(id, std::nullopt));
    engine::Log::info("roomserver: client " + std::to_string(id) + " (" + _state.clients.at(id).name + ") joined");
}

void RoomServer::refuse(transport::ConnectionId connection, std::uint8_t code, const char* reason) {
    _peer.approve(connection, netclient::ServerHail::Refuse(code, reason));
    _peer.disconnect(connection, "Refused");
}

void RoomServer::dismiss(transport::ConnectionId connection, const std::string& reason) {
    _guard.forget(connection);
    ServerClient* client = _state.clientOn(connection);
    if (!client) return;
    engine::Log::info("roomserver: client " + std::to_string(client->id) + " (" + client->name + ") left: " + reason);
    _rooms.leave(*client);
    _state.clientByConnection.erase(connection);
    _state.clients.erase(client->id);
}

void RoomServer::dispatch(ServerClient& client, const transport::IncomingMessage& arrived) {
    std::optional<netclient::Bytes> opened;
    std::span<const std::uint8_t> bytes = arrived.data;
    if (arrived.channel == netclient::kEncryptedChannel) {
        opened = client.cipher.decrypt(arrived.data);
        if (!opened) throw netclient::DecodeError("encrypted message does not decrypt");
        bytes = *opened;
    }
    const netclient::DataMessage message = netclient::DataMessage::Parse(bytes);
    switch (static_cast<InternalMessageCodes>(message.internalCode)) {
        case InternalMessageCodes::routeServer: _chat.userMessage(client, message); return;
        case InternalMessageCodes::routeInstance: _chat.roomMessage(client, message, arrived); return;
        case InternalMessageCodes::chat: _chat.chat(client, netclient::decodeData<MessChat>(message.data)); return;
        case InternalMessageCodes::ChatSystem:
            _chat.chatSystem(client, netclient::decodeData<ChatMessage>(message.data));
            return;
        case InternalMessageCodes::ClientConnectConfirm: _guard.confirm(client.connection); return;
        case InternalMessageCodes::instanceList: _rooms.list(client); return;
        case InternalMessageCodes::instanceCreate:
            _rooms.create(client, netclient::decodeData<MessInstanceCreate>(message.data));
            return;
        case InternalMessageCodes::enterInInstance:
            _rooms.enter(client, netclient::decodeData<MessInstanceEnter>(message.data));
            return;
        case InternalMessageCodes::ConfirmEnterInInstance:
        case InternalMessageCodes::updateClientsInInctance: _rooms.sendClients(client); return;
        case InternalMessageCodes::OutInstance: _rooms.exit(client); return;
        case InternalMessageCodes::instanceSync: _entities.sync(client); return;
        case InternalMessageCodes::netEntityInstantiate:
            _entities.instantiate(client, netclient::decodeData<MessNetEntityInstantiate>(message.data));
            return;
        case InternalMessageCodes::netEntityDestroy:
            _entities.destroy(client, netclient::decodeData<MessNetEntityDestroy>(message.data));
            return;
        case InternalMessageCodes::netEntityChangeOwner:
            _entities.changeOwner(client, netclient::decodeData<MessNetEntityChangeOwner>(message.data));
            return;
        case InternalMessageCodes::RouteNetEntity:
        case InternalMessageCodes::routeNetEntityAnim:
        case InternalMessageCodes::netEntityOrvaneVars: _entities.relay(client, bytes, arrived); return;
        case InternalMessageCodes::netEntityFrameTransform: _entities.frame(client, message, arrived); return;
        default: return;
    }
}

}  // namespace roomserver
