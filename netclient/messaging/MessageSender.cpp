/*
 * Frames a payload with DataMessage::Encode and queues it on the peer. SendMessageToServer checks
 * the size and delegates to trySend, which reads link and cipher from NetworkCore on each call;
 * only when that returns false does reportMissingPiece look for the cause.
 */
#include "netclient/messaging/MessageSender.h"

#include "netclient/connection/Log.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/messaging/DataMessage.h"

namespace netclient {

void MessageSender::SendMessageToServer(InternalMessageCodes internalCode, std::uint8_t externalCode, DataView data,
                                        OrvaneDeliveryType deliveryType, int channel, bool encrypt) {
    if (channel == kEncryptedChannel) Log::Error("Sender", "Channel 5 is reserved. Use another channel");
    if (data && data->size() > DataMessage::kMaxData) {
        // The length field holds 16 bits; a wrapped length would make the server misread the stream.
        Log::Error("SendMessageToServer", "data is longer than 65535 bytes");
        return;
    }
    if (!trySend(internalCode, externalCode, data, deliveryType, channel, encrypt)) reportMissingPiece(data);
}

bool MessageSender::trySend(InternalMessageCodes internalCode, std::uint8_t externalCode, DataView data,
                            OrvaneDeliveryType deliveryType, int channel, bool encrypt) {
    const NetworkCore& core = _connection.NetworkCore;
    // Both tests must come before data and link are dereferenced below. An empty span passes and
    // goes out as a bare 4-byte header.
    if (!data || !core.netConnection()) return false;
    const Bytes message = DataMessage::Encode(static_cast<std::uint8_t>(internalCode), externalCode, *data);
    if (encrypt) {
        if (!core.key()) return false;
        // The whole framed message is encrypted, header included, so the receiver must decrypt
        // before it can read any code. The caller's deliveryType and channel are not used on this
        // path.
        return core.peer()->Send(*core.netConnection(), core.key()->Encrypt(message),
                                 transport::DeliveryMethod::ReliableOrdered,
                                 kEncryptedChannel) == transport::SendResult::Queued;
    }
    return core.peer()->Send(*core.netConnection(), message, deliveryMethodOf(deliveryType), channel) ==
           transport::SendResult::Queued;
}

// trySend returns only a bool, so the state is read again here to find the cause.
void MessageSender::reportMissingPiece(const DataView& data) {
    const NetworkCore& core = _connection.NetworkCore;
    if (!data) {
        Log::Error("SendMessageToServer", "data == null");
    } else if (!core.netConnection()) {
        Log::Error("SendMessageToServer", "_connection.NetworkCore.netConnection == null");
    } else if (!core.key()) {
        Log::Error("SendMessageToServer", "_connection.NetworkCore.key == null");
    }
}

}  // namespace netclient
