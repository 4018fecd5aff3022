#pragma once
// The hail a client sends with its connect request (byte-aligned): the mode byte (0 connect, 1 registration), the
// payload length as an unsigned little-endian 16-bit value, the payload. An absent payload has length 0.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "netclient/messages/Bytes.h"
#include "netclient/messaging/DataView.h"

namespace netclient {

struct ConnectHail {
    static constexpr std::uint8_t kConnect = 0;
    static constexpr std::uint8_t kRegistration = 1;
    static constexpr std::size_t kMaxPayload = 0xFFFF;

    std::uint8_t mode = kConnect;
    std::optional<Bytes> payload;  // absent when the length is 0

    // Throws std::length_error for a payload longer than kMaxPayload, which the length cannot describe.
    static Bytes Encode(std::uint8_t mode, DataView payload);
    // Throws DecodeError when the hail is cut short or its mode is neither 0 nor 1.
    static ConnectHail Decode(std::span<const std::uint8_t> hail);
};

}  // namespace netclient
