/*
 * Passes both kinds of opening request to the connection's network core, which does the work; they
 * differ in the ConnectHail kind, and neither sets IsConnected itself.
 */
#include "netclient/connection/TransportConnection.h"

#include "netclient/connection/ConnectHail.h"
#include "netclient/connection/Log.h"
#include "netclient/connection/OrvaneConnection.h"

namespace netclient {

void TransportConnection::Connect(DataView payload) {
    _connection.NetworkCore.request(ConnectHail::kConnect, payload);
    Log::Info("ApiConnection", "Connect");
}

void TransportConnection::Registration(DataView payload) {
    _connection.NetworkCore.request(ConnectHail::kRegistration, payload);
}

}  // namespace netclient
