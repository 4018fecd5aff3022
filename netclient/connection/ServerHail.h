#pragma once
// The hail a server sends with its approval, bit-packed (BitOrvane, so fields after the first bit are not
// byte-aligned): 1 bit set when the client is accepted; then either the client's id (32-bit signed), the payload
// length (unsigned 16 bits) and the payload, or a refusal code (byte) and a refusal text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "netclient/messages/Bytes.h"
#include "netclient/messaging/DataView.h"

namespace netclient {

struct ServerHail {
    static constexpr std::size_t kMaxPayload = 0xFFFF;

    bool accepted = false;
    std::int32_t clientId = 0;     // accepted
    std::optional<Bytes> payload;  // accepted; absent when the length is 0
    std::uint8_t code = 0;         // refused
    std::string message;           // refused

    // Throws DecodeError when the hail is cut short or its text is not UTF-8.
    static ServerHail Read(Bytes hail);
    // The accepting hail; throws std::length_error for a payload longer than kMaxPayload.
    static Bytes Accept(std::int32_t clientId, DataView payload);
    static Bytes Refuse(std::uint8_t code, std::string_view message);
};

// The text both sides key the cipher of the encrypted channel with: the client id, the application identifier and
// the client id again. Both parts travel in clear, so the channel keeps out accidental readers, not attackers.
std::string cipherKeyText(std::int32_t clientId, std::string_view appName);

}  // namespace netclient
