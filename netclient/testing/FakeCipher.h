#pragma once
// The fake peer's cipher: a marker byte, then every byte flipped by 0x5A; anything without the marker does not
// decrypt. Plain bytes never pass for sealed ones, so a message sent unsealed on the encrypted channel shows.

#include "netclient/transport/IMessageCipher.h"

namespace netclient::testing {

class FakeCipher : public transport::IMessageCipher {
public:
    static constexpr std::uint8_t kMarker = 0xEE;
    static constexpr std::uint8_t kFlip = 0x5A;

    Bytes Encrypt(std::span<const std::uint8_t> message) const override;
    // Nothing unless ciphertext starts with kMarker.
    std::optional<Bytes> Decrypt(std::span<const std::uint8_t> ciphertext) const override;
};

}  // namespace netclient::testing
