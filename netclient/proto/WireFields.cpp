/*
 * Moves whole messages and single fields between protobuf's types and the client's own, throwing
 * DecodeError where a value does not fit.
 */
#include "netclient/proto/WireFields.h"

#include <limits>

#include "netclient/messages/DecodeError.h"

namespace netclient::wire {

Bytes serialize(const google::protobuf::MessageLite& message) {
    Bytes bytes(message.ByteSizeLong());
    // Relies on the sizes that ByteSizeLong cached above, so the message must not change between
    // the two calls.
    message.SerializeWithCachedSizesToArray(bytes.data());
    return bytes;
}

void parse(google::protobuf::MessageLite& message, std::span<const std::uint8_t> bytes, const char* contract) {
    // ParseFromArray takes an int length, and a size above 2147483647 would not survive the cast
    // below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw DecodeError(std::string(contract) + " is too long to decode");
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw DecodeError(std::string(contract) + " does not decode");
}

Bytes toBytes(const std::string& field) { return Bytes(field.begin(), field.end()); }

std::uint8_t toByte(std::uint32_t value, const char* field) {
    // 255 passes and 256 throws; the cast alone would turn 256 into 0.
    if (value > std::numeric_limits<std::uint8_t>::max())
        throw DecodeError(std::string(field) + " is out of the byte range: " + std::to_string(value));
    return static_cast<std::uint8_t>(value);
}

}  // namespace netclient::wire
