/*
 * Reads and writes the server's hail through BitOrvane; the reads must follow the order and widths
 * of the writes, since no field carries a tag.
 */
#include "netclient/connection/ServerHail.h"

#include <stdexcept>

#include "netclient/bits/BitOrvane.h"

namespace netclient {

ServerHail ServerHail::Read(Bytes hail) {
    BitOrvane reader(std::move(hail));
    ServerHail read;
    read.accepted = reader.ReadBool();
    // On refusal the id and payload keep their defaults, as code and message do on acceptance.
    if (!read.accepted) {
        read.code = reader.ReadByte();
        read.message = reader.ReadString();
        return read;
    }
    read.clientId = reader.ReadInt();
    const std::uint16_t length = reader.ReadUshort();
    if (length > 0) read.payload = reader.ReadBytes(length);
    return read;
}

Bytes ServerHail::Accept(std::int32_t clientId, DataView payload) {
    const std::size_t length = payload ? payload->size() : 0;
    if (length > kMaxPayload) throw std::length_error("hail payload longer than 65535 bytes");
    BitOrvane writer;
    writer.WriteValue(true);
    writer.WriteValue(clientId);
    // The cast picks the 16-bit overload that ReadUshort expects; another width would shift every
    // bit after it.
    writer.WriteValue(static_cast<std::uint16_t>(length));
    if (payload) writer.WriteValue(*payload);
    return writer.Data();
}

Bytes ServerHail::Refuse(std::uint8_t code, std::string_view message) {
    BitOrvane writer;
    writer.WriteValue(false);
    writer.WriteValue(code);
    writer.WriteValue(message);
    return writer.Data();
}

// Client id 7 with the name "Demo" gives "7Demo7".
std::string cipherKeyText(std::int32_t clientId, std::string_view appName) {
    const std::string id = std::to_string(clientId);
    return id + std::string(appName) + id;
}

}  // namespace netclient
