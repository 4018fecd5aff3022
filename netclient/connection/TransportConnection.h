#pragma once

#include "netclient/connection/Statistic.h"
#include "netclient/messaging/DataView.h"

namespace netclient {

class OrvaneConnection;

// The link to the server as the API sees it.
class TransportConnection {
public:
    explicit TransportConnection(OrvaneConnection& connection) : Statistic(connection), _connection(connection) {}

    // True from the accepted server hail until the pump reads the disconnection.
    bool IsConnected = false;
    ::netclient::Statistic Statistic;

    // A connect request with the payload, then the information ("ApiConnection", "Connect").
    void Connect(DataView payload);
    // A registration request with the payload.
    void Registration(DataView payload);

private:
    OrvaneConnection& _connection;
};

}  // namespace netclient
