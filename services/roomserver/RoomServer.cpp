/*
 * Runs the room server on one thread of its own: serve() waits for transport messages, handle()
 * sorts them by kind, and dropOverdue() closes connections that the guard reports. When a
 * connection asks for approval, admit() gives it a client record or refuses it; from then on
 * dispatch() decrypts, parses and routes its data to rooms, chat or entities, until dismiss()
 * removes the record. The handlers share state_ without a lock, since the service thread alone
 * changes it while it runs; stop() joins that thread before it clears the state.
 */
#include "services/roomserver/RoomServer.h"

#include <chrono>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "netclient/bits/BitOrvane.h"
#include "netclient/connection/ConnectHail.h"
#include "netclient/connection/ServerHail.h"
#include "netclient/messages/DecodeError.h"
#include "netclient/messaging/DecodeData.h"

namespace roomserver {
namespace {

namespace transport = engine::transport;
using namespace netclient::InternalMessages;

// The wait is short so that, with no traffic, the loop still comes round to look at stop_ and the
// sweep.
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

// Members are built in the order the header declares them. config_ comes first, so the rest read
// it and not the moved-from argument, and the outbox, router, directory and chat get references to
// members built before them.
RoomServer::RoomServer(RoomServerConfig config)
    : config_(std::move(config)),
      peer_(peerConfig(config_)),
      outbox_(peer_, state_),
      entities_(state_, outbox_),
      rooms_(state_, outbox_, entities_, config_.frameRate),
      chat_(state_, outbox_, config_.recordChatLine),
      guard_(config_.limits) {}

RoomServer::~RoomServer() { stop(); }

bool RoomServer::start() {
    if (thread_.joinable()) return true;
    if (!peer_.start()) return false;
    // Set back before the thread starts; a flag left true by an earlier stop() would end serve()
    // at once.
    stop_ = false;
    thread_ = std::thread(&RoomServer::serve, this);
    return true;
}

void RoomServer::stop() {
    if (!thread_.joinable()) return;
    stop_ = true;
    // Must come before the peer shuts down and the state is cleared, as serve() uses both without
    // a lock. A thread cannot join itself, so stop() must not be called on the service thread,
    // which includes recordChatLine.
    thread_.join();
    peer_.shutdown("Server stopping");
    // Assigned in place, so the references that outbox_, rooms_ and the others hold stay good for
    // the next start().
    state_ = ServerState{};
    guard_ = ConnectionGuard(config_.limits);
}

void RoomServer::serve() {
    while (!stop_) {
        peer_.waitMessage(kWaitStep);
        while (std::optional<transport::IncomingMessage> message = peer_.readMessage()) handle(*message);
        dropOverdue();
    }
}

void RoomServer::dropOverdue() {
    const auto now = std::chrono::steady_clock::now();
    // Measured from the last sweep that ran: after one at 1000 ms, a pass at 1090 ms returns here,
    // and one at 1105 ms sweeps and sets the next to 1205 ms.
    if (now < nextSweep_) return;
    nextSweep_ = now + kSweepInterval;
    const auto received = [this](transport::ConnectionId connection) {
        return peer_.statistics(connection).bytesReceived;
    };
    for (const ConnectionGuard::Overdue& overdue : guard_.overdue(now, received))
        peer_.disconnect(overdue.connection, overdue.reason);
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
            if (ServerClient* client = state_.clientOn(message.connection)) dispatch(*client, message);
            return;
        }
    } catch (const std::exception& error) {
        // A message that fails this way costs just that message; the loop goes on with the next.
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
    if (!name.empty() && state_.nameConnected(name)) {
        refuse(connection, kNameConnected, "Name already connected");
        return;
    }
    const std::optional<std::uint32_t> address = peer_.remoteHost(connection);
    if (!address || !guard_.admit(connection, *address, std::chrono::steady_clock::now())) {
        refuse(connection, kAddressFull, "Too many connections from this address");
        return;
    }
    // Counted up after the last refusal, so refused connections use up no id. The cipher's key
    // text below is built from it.
    const std::int32_t id = ++state_.lastClientId;
    if (name.empty()) name = "Player " + std::to_string(id);
    const transport::XteaCipher cipher(netclient::cipherKeyText(id, config_.appIdentifier));
    // `name` is moved away here, which is why the log line below reads it from the record.
    state_.clients.emplace(id, ServerClient{id, std::move(name), connection, cipher, 0, std::nullopt});
    state_.clientByConnection[connection] = id;
    peer_.approve(connection, netclient::ServerHail::Accept(id, std::nullopt));
    engine::Log::info("roomserver: client " + std::to_string(id) + " (" + state_.clients.at(id).name + ") joined");
}

void RoomServer::refuse(transport::ConnectionId connection, std::uint8_t code, const char* reason) {
    // The refusal code and text travel in the hail that goes out with the approval, so even a
    // refused connection is approved first. It gets no client record, and handle() ignores data
    // from it.
    peer_.approve(connection, netclient::ServerHail::Refuse(code, reason));
    peer_.disconnect(connection, "Refused");
}

void RoomServer::dismiss(transport::ConnectionId connection, const std::string& reason) {
    // Done even when there is no client record, as for a refused connection.
    guard_.forget(connection);
    ServerClient* client = state_.clientOn(connection);
    if (!client) return;
    engine::Log::info("roomserver: client " + std::to_string(client->id) + " (" + client->name + ") left: " + reason);
    // leave() works on the record, and `client` points into the map, so the record is erased last.
    rooms_.leave(*client);
    state_.clientByConnection.erase(connection);
    state_.clients.erase(client->id);
}

void RoomServer::dispatch(ServerClient& client, const transport::IncomingMessage& arrived) {
    // Holds the decrypted bytes that `bytes` views, so it must live to the end of the call.
    std::optional<netclient::Bytes> opened;
    std::span<const std::uint8_t> bytes = arrived.data;
    if (arrived.channel == netclient::kEncryptedChannel) {
        opened = client.cipher.decrypt(arrived.data);
        if (!opened) throw netclient::DecodeError("encrypted message does not decrypt");
        bytes = *opened;
    }
    const netclient::DataMessage message = netclient::DataMessage::Parse(bytes);
    switch (static_cast<InternalMessageCodes>(message.internalCode)) {
    case InternalMessageCodes::routeServer: chat_.userMessage(client, message); return;
    case InternalMessageCodes::routeInstance: chat_.roomMessage(client, message, arrived); return;
    case InternalMessageCodes::chat: chat_.chat(client, netclient::decodeData<MessChat>(message.data)); return;
    case InternalMessageCodes::ChatSystem:
        chat_.chatSystem(client, netclient::decodeData<ChatMessage>(message.data));
        return;
    case InternalMessageCodes::ClientConnectConfirm: guard_.confirm(client.connection); return;
    case InternalMessageCodes::instanceList: rooms_.list(client); return;
    case InternalMessageCodes::instanceCreate:
        rooms_.create(client, netclient::decodeData<MessInstanceCreate>(message.data));
        return;
    case InternalMessageCodes::enterInInstance:
        rooms_.enter(client, netclient::decodeData<MessInstanceEnter>(message.data));
        return;
    case InternalMessageCodes::ConfirmEnterInInstance:
    case InternalMessageCodes::updateClientsInInctance: rooms_.sendClients(client); return;
    case InternalMessageCodes::OutInstance: rooms_.exit(client); return;
    case InternalMessageCodes::instanceSync: entities_.sync(client); return;
    case InternalMessageCodes::netEntityInstantiate:
        entities_.instantiate(client, netclient::decodeData<MessNetEntityInstantiate>(message.data));
        return;
    case InternalMessageCodes::netEntityDestroy:
        entities_.destroy(client, netclient::decodeData<MessNetEntityDestroy>(message.data));
        return;
    case InternalMessageCodes::netEntityChangeOwner:
        entities_.changeOwner(client, netclient::decodeData<MessNetEntityChangeOwner>(message.data));
        return;
    case InternalMessageCodes::RouteNetEntity:
    case InternalMessageCodes::routeNetEntityAnim:
    // The opened bytes are passed, not arrived.data, which on the encrypted channel is still under
    // the sender's own cipher.
    case InternalMessageCodes::netEntityOrvaneVars: entities_.relay(client, bytes, arrived); return;
    case InternalMessageCodes::netEntityFrameTransform: entities_.frame(client, message, arrived); return;
    default: return;
    }
}

}  // namespace roomserver
