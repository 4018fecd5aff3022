#pragma once
// The receive path: opens the encrypted channel, reads the header of each data message and routes it by its
// internal code. Every read of the server's bytes is bounds-checked; bytes that do not decode raise DecodeError
// out to the pump, which logs it and drops the message.

#include <cstdint>
#include <optional>

#include "netclient/messages/Bytes.h"
#include "netclient/messaging/InternalMessageCodes.h"
#include "netclient/transport/IncomingMessage.h"

namespace netclient {

class OrvaneConnection;

class MessageSeparator {
public:
    explicit MessageSeparator(OrvaneConnection& connection) : _connection(connection) {}

    // One incoming data message. A message on channel 5 is decrypted first and dropped when it does not decrypt
    // or no cipher exists yet. Internal code 0 raises OnOrvaneIncommingMessage; every other code goes to
    // InternalMessage.
    void UserData(const transport::IncomingMessage& message);
    // The command table; codes it does not know are ignored.
    void InternalMessage(InternalMessageCodes internalCode, std::uint8_t externalCode,
                         const std::optional<Bytes>& data);

private:
    void enterInstance(const std::optional<Bytes>& data);
    void changeOwner(const std::optional<Bytes>& data);

    OrvaneConnection& _connection;
};

}  // namespace netclient
