/*
 * Builds the parts of one connection and guards its entry points. Connect and Registration pass
 * through Api.Transport once the settings were found valid, while Disconnect goes straight to
 * NetworkCore.
 */
#include "netclient/connection/OrvaneConnection.h"

#include "netclient/connection/Log.h"

namespace netclient {
namespace {

constexpr std::size_t kShortestAddress = 6;

}  // namespace

OrvaneConnection::OrvaneConnection(::netclient::Config& config, transport::PeerFactory makePeer)
    : Config(config), EngineCalls(*this), Api(*this), NetworkCore(*this, std::move(makePeer)) {
    if (!Config.ServerIp || Config.ServerIp->size() < kShortestAddress) {
        Log::Error("Initialize", "Ip address must be specified (config.serverIp)");
        return;
    }
    IsInit = true;
}

float OrvaneConnection::TimeOffset() const { return static_cast<float>(NetworkCore.statistics().remoteTimeOffset); }

void OrvaneConnection::Connect(DataView payload) {
    if (!IsInit) {
        Log::Error("Connect", "Config is not valid");
        return;
    }
    Api.Transport.Connect(payload);
}

// Even if Serialize returns a temporary, it lives until this full expression ends, so the view
// holds throughout the call.
void OrvaneConnection::Connect(INetworkSerrializeble& message) { Connect(DataView(message.Serialize())); }

void OrvaneConnection::Registration(DataView payload) {
    if (!IsInit) {
        Log::Error("Connect", "Config is not valid");
        return;
    }
    Api.Transport.Registration(payload);
}

void OrvaneConnection::Registration(INetworkSerrializeble& message) { Registration(DataView(message.Serialize())); }

void OrvaneConnection::Disconnect() {
    // An attempt that is still awaiting the server's hail is not closed here.
    if (Api.Transport.IsConnected) NetworkCore.disconnect();
}

}  // namespace netclient
