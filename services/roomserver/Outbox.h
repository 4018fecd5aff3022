#pragma once
// How the server sends: the data-message header in front, and on the encrypted channel each receiver's own cipher.

#include <cstdint>
#include <span>

#include "engine/transport/DeliveryMethod.h"
#include "engine/transport/Peer.h"
#include "netclient/messaging/DataView.h"
#include "netclient/messaging/InternalMessageCodes.h"
#include "services/roomserver/ServerState.h"

namespace roomserver {

using engine::transport::DeliveryMethod;
using netclient::InternalMessageCodes;

// Room commands and their answers share one ordered channel, so each client sees its room change in order.
inline constexpr int kRoomChannel = 20;
inline constexpr int kChatChannel = 0;

class Outbox {
public:
    Outbox(engine::transport::Peer& peer, ServerState& state) : peer_(peer), state_(state) {}

    // Throws std::length_error for data the header cannot describe.
    void send(const ServerClient& to, InternalMessageCodes code, std::uint8_t externalCode, netclient::DataView data,
              DeliveryMethod method = DeliveryMethod::ReliableOrdered, int channel = kRoomChannel);
    // A whole message as it is, encrypted for the receiver on the encrypted channel.
    void sendMessage(const ServerClient& to, std::span<const std::uint8_t> message, DeliveryMethod method, int channel);
    // To every member of the room but `except` (0 for none).
    void toRoom(const Room& room, std::int32_t except, std::span<const std::uint8_t> message, DeliveryMethod method,
                int channel);
    // To every client.
    void toEveryone(std::span<const std::uint8_t> message, DeliveryMethod method, int channel);

private:
    engine::transport::Peer& peer_;
    ServerState& state_;
};

}  // namespace roomserver
