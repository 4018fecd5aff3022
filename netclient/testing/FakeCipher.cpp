/*
 * XOR with one constant undoes itself, so both directions share the same loop.
 */
#include "netclient/testing/FakeCipher.h"

namespace netclient::testing {

Bytes FakeCipher::Encrypt(std::span<const std::uint8_t> message) const {
    Bytes sealed{kMarker};
    for (std::uint8_t b : message) sealed.push_back(b ^ kFlip);
    return sealed;
}

std::optional<Bytes> FakeCipher::Decrypt(std::span<const std::uint8_t> ciphertext) const {
    // The size is checked before the first byte is read; a lone marker opens to an empty message.
    if (ciphertext.empty() || ciphertext[0] != kMarker) return std::nullopt;
    Bytes opened;
    for (std::uint8_t b : ciphertext.subspan(1)) opened.push_back(b ^ kFlip);
    return opened;
}

}  // namespace netclient::testing
