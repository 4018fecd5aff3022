/*
 * Drives the link from request to acceptance. A request prepares the peer, starts it and asks for
 * a connection, but the outcome arrives later, as status messages that the pump reads during Tick.
 * A Connected status carries the server's hail, which either reports a refusal or sets the client
 * id, the cipher and the connected flag. Data messages go to the separator instead. The payload of
 * the latest connect request is kept so that a reconnect can send it again.
 */
#include "netclient/connection/NetworkCore.h"

#include <exception>
#include <string>

#include "netclient/common/NumberText.h"
#include "netclient/connection/ConnectHail.h"
#include "netclient/connection/Log.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/connection/ServerHail.h"
#include "netclient/messaging/InternalMessageCodes.h"

namespace netclient {
namespace {

constexpr const char* kDefaultAppName = "OrvaneNetwork";
constexpr const char* kDisconnectReason = "Bye";

// The value's text: seven significant digits, trailing zeros dropped (50, 0.5).
std::string numberText(float value) { return formatNumber("%.7g", value); }

}  // namespace

NetworkCore::NetworkCore(OrvaneConnection& connection, transport::PeerFactory makePeer)
    : _connection(connection), makePeer_(std::move(makePeer)), separator_(connection), sender_(connection) {
    // The handler holds this object's address, which stays valid because the class cannot be
    // copied or moved.
    _connection.EngineCalls.onUpdate.Subscribe([this](float deltaTime) { pump(deltaTime); });
}

void NetworkCore::request(std::uint8_t mode, DataView payload) {
    // Checked here because ConnectHail::Encode would throw for the same payload; this way the
    // caller gets a log entry and no state changes.
    if (payload && payload->size() > ConnectHail::kMaxPayload) {
        Log::Error("Connect", "hail payload is longer than 65535 bytes");
        return;
    }
    if (!setUpPeer()) return;
    // Only connect requests are remembered, so a registration in between does not alter what
    // Reconnect sends.
    if (mode == ConnectHail::kConnect) {
        _connectData = payload ? std::optional<Bytes>(Bytes(payload->begin(), payload->end())) : std::nullopt;
    }
    const Bytes hail = ConnectHail::Encode(mode, payload);
    if (!peer_->Start()) {
        Log::Error("NetworkCore", "the network peer could not start");
        return;
    }
    const std::optional<transport::ConnectionHandle> handle =
        peer_->Connect(_connection.Config.ServerIp.value_or(""), _connection.Config.ServerPort, hail);
    // A failed attempt leaves the earlier handle in place.
    if (handle) netConnection_ = handle;
}

bool NetworkCore::setUpPeer() {
    if (Connected()) {
        Log::Warning("NetworkCore", "Attention.Reconnecting.You are already connected.");
        return false;
    }
    // _running is set only once a peer exists, so later requests reuse that peer, and changes to
    // the simulation settings no longer reach it.
    if (_running) return true;
    if (!peer_) {
        Config& config = _connection.Config;
        // The default is written back into the settings, not just passed to the peer, because
        // readServerHail builds the cipher text from the same AppName.
        if (!config.AppName || config.AppName->empty()) config.AppName = kDefaultAppName;
        transport::PeerSettings settings{*config.AppName, 0, 0};
        if (config.SimulateLoss > 0) {
            Log::Info("NetworkCore",
                      "Bad connection emulation enabled. simulate_loss=" + numberText(config.SimulateLoss));
            // A percentage becomes a fraction: 50 gives 0.5.
            settings.simulatedLoss = config.SimulateLoss / 100;
        }
        if (config.SimulateLatency > 0) {
            Log::Info("NetworkCore",
                      "Bad connection emulation enabled. simulate_latency=" + numberText(config.SimulateLatency));
            settings.simulatedMinimumLatency = config.SimulateLatency / 1000;
        }
        peer_ = makePeer_(settings);
        if (!peer_) {
            Log::Error("NetworkCore", "the network peer could not be made");
            return false;
        }
    }
    _running = true;
    return true;
}

void NetworkCore::disconnect() {
    if (peer_ && netConnection_) peer_->Disconnect(*netConnection_, kDisconnectReason);
}

bool NetworkCore::Connected() const {
    return peer_ && netConnection_ && peer_->Status(*netConnection_) == transport::ConnectionStatus::Connected;
}

void NetworkCore::Reconnect() {
    // The handler must know its own subscription to remove itself, but that value exists only
    // after Subscribe returns. The shared cell is captured first and filled afterwards.
    auto timer = std::make_shared<EngineCallbacks::OnUpdate::Subscription>();
    *timer = _connection.EngineCalls.onUpdate.Subscribe([this, timer](float deltaTime) {
        reconnectElapsed_ += deltaTime;
        // The wait must be exceeded, not just reached: with 10 seconds and ticks of 0.5, the 20th
        // tick still returns and the 21st makes the request.
        if (reconnectElapsed_ <= reconnectTime) return;
        reconnectElapsed_ = 0;
        _connection.EngineCalls.onUpdate.Unsubscribe(*timer);
        // A copy is needed because request replaces _connectData and then reads the payload again
        // to encode it; a view into _connectData would dangle by then.
        const std::optional<Bytes> payload = _connectData;
        request(ConnectHail::kConnect, payload ? DataView(*payload) : std::nullopt);
    });
}

transport::PeerStatistics NetworkCore::statistics() const {
    if (!peer_ || !netConnection_) return {};
    return peer_->Statistics(*netConnection_);
}

void NetworkCore::pump(float /*deltaTime*/) {
    if (!_running) return;
    // Paused is tested before each message, so a handler that starts a scene change stops the loop
    // at once and the rest stays queued.
    while (!_connection.Paused) {
        std::optional<transport::IncomingMessage> message = peer_->ReadMessage();
        if (!message) return;
        try {
            if (message->kind == transport::MessageKind::StatusChanged) {
                readStatus(*message);
            } else {
                separator_.UserData(*message);
            }
        } catch (const std::exception& error) {
            // What is still queued is read at the next Tick.
            Log::Error("NetworkCore", std::string("incoming message dropped: ") + error.what());
            return;
        }
    }
}

void NetworkCore::readStatus(const transport::IncomingMessage& message) {
    TransportConnection& transport = _connection.Api.Transport;
    switch (message.status) {
    case transport::ConnectionStatus::Disconnected:
        // A link that was never accepted ends without a disconnect event.
        if (!transport.IsConnected) return;
        // Handlers run before the flag is cleared, so they still see IsConnected as true.
        _connection.Events.OnOrvaneDisconnect.Raise();
        transport.IsConnected = false;
        return;
    case transport::ConnectionStatus::Connected: readServerHail(message.data); return;
    case transport::ConnectionStatus::Connecting:
    case transport::ConnectionStatus::Disconnecting: return;
    }
}

void NetworkCore::readServerHail(const Bytes& hail) {
    const ServerHail read = ServerHail::Read(hail);
    if (!read.accepted) {
        _connection.Events.OnOrvaneApprovalResponse.Raise(read.code, read.message);
        return;
    }
    // The id and the cipher are set before the connect event, so its handlers can already use
    // both. IsConnected turns true only after they return.
    _connection.Api.MyId = read.clientId;
    key_ = peer_->CreateCipher(cipherKeyText(read.clientId, _connection.Config.AppName.value_or("")));
    sender_.SendMessageToServer(InternalMessageCodes::ClientConnectConfirm, 0, Bytes{}, OrvaneDeliveryType::reliable, 0,
                                false);
    Log::Info("Connected", "Successful");
    _connection.Events.OnOrvaneConnect.Raise(read.payload);
    _connection.Api.Transport.IsConnected = true;
}

}  // namespace netclient
