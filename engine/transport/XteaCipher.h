#pragma once
// The XTEA block cipher over whole messages: 64-bit blocks, a 128-bit key, 32 cycles, each block enciphered on its
// own. A message is padded to whole blocks by PKCS #7 (1 to 8 bytes, each holding the pad length), so the
// ciphertext is 1 to 8 bytes longer than the message.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine::transport {

class XteaCipher {
public:
    using Key = std::array<std::uint8_t, 16>;

    // The key is the first 16 bytes of the SHA-256 digest of the text's bytes, so both sides derive it from the
    // same text.
    explicit XteaCipher(std::string_view keyText);
    // The key as four big-endian 32-bit words.
    explicit XteaCipher(const Key& key);

    std::vector<std::uint8_t> encrypt(std::span<const std::uint8_t> message) const;
    // The message, or nothing when the bytes are empty, not whole blocks, or their padding is not valid (a wrong
    // key shows up here).
    std::optional<std::vector<std::uint8_t>> decrypt(std::span<const std::uint8_t> ciphertext) const;

private:
    std::array<std::uint32_t, 4> key_{};
};

}  // namespace engine::transport
