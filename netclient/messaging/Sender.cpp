/*
 * Wraps a caller's code and bytes for one of three destinations and passes them to the
 * connection's MessageSender. The internal code picks the destination: routeServer, routeInstance
 * or RouteNetEntity. The overloads that take a message object serialize it first and return early
 * on null.
 */
#include "netclient/messaging/Sender.h"

#include "netclient/connection/Log.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/messages/MessRouteNetEntity.h"

namespace netclient {

void Sender::SendMessageToServer(std::uint8_t code, DataView bytes, OrvaneDeliveryType deliveryType, bool encrypt,
                                 int channel) {
    // MessageSender takes channel before encrypt, the reverse of this class's own parameter order.
    // An int and a bool convert to each other silently, so swapped arguments would still compile.
    _connection.NetworkCore.messageSender().SendMessageToServer(InternalMessageCodes::routeServer, code, bytes,
                                                                deliveryType, channel, encrypt);
}

void Sender::SendMessageToServer(std::uint8_t code, INetworkSerrializeble* message, OrvaneDeliveryType deliveryType,
                                 bool encrypt, int channel) {
    if (!message) {
        Log::Error("SendMessageToServer", "message cannot be empty");
        return;
    }
    // The DataView argument selects the overload above. Temporaries made here live until the full
    // expression ends, which covers the whole send.
    SendMessageToServer(code, DataView(message->Serialize()), deliveryType, encrypt, channel);
}

void Sender::SendMessageToInstance(std::uint8_t code, DataView bytes, OrvaneDeliveryType deliveryType) {
    if (!bytes) {
        Log::Error("SendMessageToServer", "data cannot be null, use Array.Empty<byte>()");
        return;
    }
    _connection.NetworkCore.messageSender().SendMessageToServer(InternalMessageCodes::routeInstance, code, bytes,
                                                                deliveryType, 0, false);
}

void Sender::SendMessageToInstance(std::uint8_t code, INetworkSerrializeble* message, OrvaneDeliveryType deliveryType,
                                   bool encrypt, int channel) {
    if (!message) return;
    _connection.NetworkCore.messageSender().SendMessageToServer(
        InternalMessageCodes::routeInstance, code, DataView(message->Serialize()), deliveryType, channel, encrypt);
}

void Sender::SendMessageToNetEntity(std::int32_t netId, std::uint8_t code, DataView bytes,
                                    OrvaneDeliveryType deliveryType, bool encrypt, int channel) {
    InternalMessages::MessRouteNetEntity route;
    route.NetId = netId;
    // Absent bytes are no error here, unlike in the DataView overload of SendMessageToInstance:
    // Data keeps its default and the message still goes out with the id.
    if (bytes) route.Data = Bytes(bytes->begin(), bytes->end());
    _connection.NetworkCore.messageSender().SendMessageToServer(
        InternalMessageCodes::RouteNetEntity, code, DataView(route.Serialize()), deliveryType, channel, encrypt);
}

void Sender::SendMessageToNetEntity(std::int32_t netId, std::uint8_t code, INetworkSerrializeble* message,
                                    OrvaneDeliveryType deliveryType, bool encrypt, int channel) {
    if (!message) return;
    SendMessageToNetEntity(netId, code, DataView(message->Serialize()), deliveryType, encrypt, channel);
}

}  // namespace netclient
