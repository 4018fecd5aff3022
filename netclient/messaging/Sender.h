#pragma once
// The public send API of a connection, reached as OrvaneApi::Send; "code" is the game's external code. None of
// these tests whether the link is up: a send without one fails in MessageSender and is reported there.

#include <cstdint>

#include "netclient/messages/INetworkSerrializeble.h"
#include "netclient/messaging/DataView.h"
#include "netclient/messaging/OrvaneDeliveryType.h"

namespace netclient {

class OrvaneConnection;

class Sender {
public:
    explicit Sender(OrvaneConnection& connection) : _connection(connection) {}

    // A message of the game's own protocol (internal code 0) with the bytes.
    void SendMessageToServer(std::uint8_t code, DataView bytes, OrvaneDeliveryType deliveryType, bool encrypt,
                             int channel);
    // The same with the message's bytes; a null message logs the error ("SendMessageToServer", "message cannot be
    // empty") and sends nothing.
    void SendMessageToServer(std::uint8_t code, INetworkSerrializeble* message, OrvaneDeliveryType deliveryType,
                             bool encrypt, int channel);

    // A message to the other clients of the instance (internal code 1), on channel 0, unencrypted. Absent bytes
    // log the error ("SendMessageToServer", "data cannot be null, use Array.Empty<byte>()") and send nothing.
    void SendMessageToInstance(std::uint8_t code, DataView bytes, OrvaneDeliveryType deliveryType);
    // The same with the message's bytes, delivery, channel and encryption; a null message sends nothing.
    void SendMessageToInstance(std::uint8_t code, INetworkSerrializeble* message, OrvaneDeliveryType deliveryType,
                               bool encrypt, int channel);

    // A message to the copies of a networked entity (internal code 2): a MessRouteNetEntity with the id and the
    // bytes, and no ordering id.
    void SendMessageToNetEntity(std::int32_t netId, std::uint8_t code, DataView bytes, OrvaneDeliveryType deliveryType,
                                bool encrypt, int channel);
    // The same with the message's bytes; a null message sends nothing.
    void SendMessageToNetEntity(std::int32_t netId, std::uint8_t code, INetworkSerrializeble* message,
                                OrvaneDeliveryType deliveryType, bool encrypt, int channel);

private:
    OrvaneConnection& _connection;
};

}  // namespace netclient
