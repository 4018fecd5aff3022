#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "netclient/messages/Bytes.h"

namespace netclient::transport {

// A symmetric cipher over whole messages, made by the peer from a key text; the server derives the same cipher
// from the same text.
class IMessageCipher {
public:
    virtual ~IMessageCipher() = default;

    virtual Bytes Encrypt(std::span<const std::uint8_t> message) const = 0;
    // The message, or nothing when the bytes do not decrypt with this key.
    virtual std::optional<Bytes> Decrypt(std::span<const std::uint8_t> ciphertext) const = 0;
};

}  // namespace netclient::transport
