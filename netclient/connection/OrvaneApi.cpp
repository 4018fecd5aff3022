/*
 * Gives each part of the API the same connection and compares the current instance's owner with
 * this client's id.
 */
#include "netclient/connection/OrvaneApi.h"

namespace netclient {

OrvaneApi::OrvaneApi(OrvaneConnection& connection)
    : Transport(connection), Send(connection), Instances(connection), NetEntity(connection), Chat(connection) {}

bool OrvaneApi::isHost() const { return Instances.Current && Instances.Current->Owner == MyId; }

}  // namespace netclient
