#pragma once

#include <cstdint>

#include "netclient/messaging/DataView.h"
#include "netclient/messaging/InternalMessageCodes.h"
#include "netclient/messaging/OrvaneDeliveryType.h"

namespace netclient {

class OrvaneConnection;

// The one send path of the client library: every send ends here.
class MessageSender {
public:
    explicit MessageSender(OrvaneConnection& connection) : _connection(connection) {}

    // Sends header and data on the current link: encrypted, reliable ordered on channel 5 when encrypt is set,
    // otherwise on the channel with the delivery method of deliveryType. Asking for channel 5 logs the error
    // ("Sender", "Channel 5 is reserved. Use another channel") and still sends. Data longer than 65535 bytes is
    // refused with an error. A failed send never reaches the caller: the message is dropped and the first missing
    // piece (data, link, cipher) is logged under "SendMessageToServer"; a peer refusal with every piece present
    // logs nothing.
    void SendMessageToServer(InternalMessageCodes internalCode, std::uint8_t externalCode, DataView data,
                             OrvaneDeliveryType deliveryType, int channel, bool encrypt);

private:
    bool trySend(InternalMessageCodes internalCode, std::uint8_t externalCode, DataView data,
                 OrvaneDeliveryType deliveryType, int channel, bool encrypt);
    void reportMissingPiece(const DataView& data);

    OrvaneConnection& _connection;
};

}  // namespace netclient
