#pragma once

#include <cstdint>

#include "netclient/connection/TransportConnection.h"
#include "netclient/entities/NetEntityManager.h"
#include "netclient/messaging/Sender.h"
#include "netclient/rooms/Instances.h"
#include "netclient/rooms/OrvaneChat.h"

namespace netclient {

class OrvaneConnection;

// The per-connection API, reached as OrvaneConnection::Api.
class OrvaneApi {
public:
    explicit OrvaneApi(OrvaneConnection& connection);

    // The client id the server assigned in its hail; 0 before.
    std::int32_t MyId = 0;
    TransportConnection Transport;
    Sender Send;
    ::netclient::Instances Instances;
    NetEntityManager NetEntity;
    OrvaneChat Chat;
    // The interpolation factor of the current frame.
    float lerpDelta = 0;
    // The last delta time given to Tick.
    float EngineDelta = 0;

    // True when the client is in an instance that it owns.
    bool isHost() const;
    bool GetIsHost() const { return isHost(); }
};

}  // namespace netclient
