/*
 * Writes and reads the four-byte header around a message's data; Encode and Parse must agree on
 * its layout.
 */
#include "netclient/messaging/DataMessage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "netclient/messages/DecodeError.h"

namespace netclient {

Bytes DataMessage::Encode(std::uint8_t internalCode, std::uint8_t externalCode, std::span<const std::uint8_t> data) {
    if (data.size() > kMaxData) throw std::length_error("data message longer than 65535 bytes");
    Bytes message(kHeaderSize + data.size());
    message[0] = internalCode;
    message[1] = externalCode;
    // Low byte first: 300 bytes (0x012C) is stored as 0x2C, 0x01.
    message[2] = static_cast<std::uint8_t>(data.size());
    message[3] = static_cast<std::uint8_t>(data.size() >> 8);
    std::copy(data.begin(), data.end(), message.begin() + kHeaderSize);
    return message;
}

DataMessage DataMessage::Parse(std::span<const std::uint8_t> message) {
    if (message.size() < kHeaderSize)
        throw DecodeError("data message of " + std::to_string(message.size()) + " bytes is shorter than its header");
    DataMessage parsed;
    parsed.internalCode = message[0];
    parsed.externalCode = message[1];
    // The shift binds tighter than the or, so 0x2C and 0x01 give 44 + 256 = 300.
    const std::size_t length = message[2] | std::size_t{message[3]} << 8;
    // The header check above keeps this subtraction from wrapping around.
    if (message.size() - kHeaderSize < length)
        throw DecodeError("data message announces " + std::to_string(length) + " bytes but holds " +
                          std::to_string(message.size() - kHeaderSize));
    // Copies the data, so the result does not depend on the caller's buffer.
    if (length > 0) parsed.data = Bytes(message.begin() + kHeaderSize, message.begin() + kHeaderSize + length);
    return parsed;
}

}  // namespace netclient
