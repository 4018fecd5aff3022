/*
 * Turns data into whole messages and hands them to the transport peer for one client, the members
 * of a room or every client; each path ends in sendMessage(), which decides about encryption.
 */
#include "services/roomserver/Outbox.h"

#include "netclient/messaging/DataMessage.h"

namespace roomserver {

void Outbox::send(const ServerClient& to, InternalMessageCodes code, std::uint8_t externalCode,
                  netclient::DataView data, DeliveryMethod method, int channel) {
    const netclient::Bytes message = netclient::DataMessage::Encode(static_cast<std::uint8_t>(code), externalCode,
                                                                    data.value_or(std::span<const std::uint8_t>()));
    sendMessage(to, message, method, channel);
}

void Outbox::sendMessage(const ServerClient& to, std::span<const std::uint8_t> message, DeliveryMethod method,
                         int channel) {
    if (channel == netclient::kEncryptedChannel) {
        // Each receiver has its own cipher, so a message to many is encrypted anew for each one.
        // The caller's delivery method gives way to reliable ordered here.
        peer_.send(to.connection, to.cipher.encrypt(message), DeliveryMethod::ReliableOrdered, channel);
        return;
    }
    peer_.send(to.connection, message, method, channel);
}

void Outbox::toRoom(const Room& room, std::int32_t except, std::span<const std::uint8_t> message, DeliveryMethod method,
                    int channel) {
    for (std::int32_t member : room.members) {
        if (member == except) continue;
        // A member id with no client record is passed over, and the rest still get the message.
        if (const auto client = state_.clients.find(member); client != state_.clients.end())
            sendMessage(client->second, message, method, channel);
    }
}

void Outbox::toEveryone(std::span<const std::uint8_t> message, DeliveryMethod method, int channel) {
    for (const auto& [id, client] : state_.clients) sendMessage(client, message, method, channel);
}

}  // namespace roomserver
