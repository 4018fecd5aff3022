#pragma once
// The header in front of every data message between client and room server (byte-aligned, little-endian):
//   internal code (1 byte), external code (1 byte), data length n (unsigned 16 bits), n bytes of data.
// The server's transform frames (internal code 214) are the one exception: everything after their first byte is
// the frame.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "netclient/messages/Bytes.h"

namespace netclient {

// The sequence channel reserved for messages encrypted with the connection's cipher.
inline constexpr int kEncryptedChannel = 5;

struct DataMessage {
    static constexpr std::size_t kHeaderSize = 4;
    static constexpr std::size_t kMaxData = 0xFFFF;

    std::uint8_t internalCode = 0;
    std::uint8_t externalCode = 0;
    std::optional<Bytes> data;  // absent when the length is 0

    // Header and data; throws std::length_error for data longer than kMaxData, which the length cannot describe.
    static Bytes Encode(std::uint8_t internalCode, std::uint8_t externalCode, std::span<const std::uint8_t> data);
    // Throws DecodeError when the message is shorter than its header or than its length says. Bytes after the
    // data are ignored.
    static DataMessage Parse(std::span<const std::uint8_t> message);
};

}  // namespace netclient
