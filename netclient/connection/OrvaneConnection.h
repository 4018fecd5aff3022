#pragma once
// One client connection to a room server, with its own settings, client peer, events and API objects. The host
// builds a Config, makes the connection with a maker of client peers, calls EngineCalls as EngineCallbacks says,
// and connects with a hail payload. Everything runs on the host's main thread. Destroying the connection shuts its
// peer down (thread and socket).

#include "netclient/connection/Config.h"
#include "netclient/connection/EngineCallbacks.h"
#include "netclient/connection/NetworkCore.h"
#include "netclient/connection/OrvaneApi.h"
#include "netclient/connection/OrvaneEvents.h"
#include "netclient/messages/INetworkSerrializeble.h"
#include "netclient/messaging/DataView.h"
#include "netclient/transport/PeerFactory.h"

namespace netclient {

class OrvaneConnection {
public:
    // Logs the error ("Initialize", "Ip address must be specified (config.serverIp)") and stays not initialised
    // when ServerIp is absent or 5 characters or shorter. The peer is made at the first request.
    OrvaneConnection(::netclient::Config& config, transport::PeerFactory makePeer);
    OrvaneConnection(const OrvaneConnection&) = delete;
    OrvaneConnection& operator=(const OrvaneConnection&) = delete;

    ::netclient::Config& Config;
    EngineCallbacks EngineCalls;
    OrvaneEvents Events;
    OrvaneApi Api;
    ::netclient::NetworkCore NetworkCore;
    // True when the settings were valid at construction.
    bool IsInit = false;
    // While true the pump reads nothing; set and cleared through EngineCalls.
    bool Paused = false;

    // The server clock's offset from ours in seconds; 0 without a link.
    float TimeOffset() const;

    // Asks the server for a connection with the payload (hail mode 0); not initialised logs the error ("Connect",
    // "Config is not valid").
    void Connect(DataView payload);
    void Connect(INetworkSerrializeble& message);
    // The same with hail mode 1.
    void Registration(DataView payload);
    void Registration(INetworkSerrializeble& message);
    // When connected, asks the peer to close with the reason "Bye"; IsConnected stays true until the pump reads
    // the disconnection. Otherwise nothing.
    void Disconnect();
};

}  // namespace netclient
