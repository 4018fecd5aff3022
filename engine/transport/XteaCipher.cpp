/*
 * Turns a message of any length into whole enciphered 8-byte blocks and back. Key text is hashed
 * to 16 bytes, which the constructor loads as four words; encrypt and decrypt only read them.
 * encrypt pads a copy of the message and then enciphers it block by block in place, while decrypt
 * must decipher before it can find the pad length in the last byte.
 */
#include "engine/transport/XteaCipher.h"

#include <algorithm>

#include <openssl/sha.h>

namespace engine::transport {
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;
constexpr int kCycles = 32;
constexpr std::size_t kBlock = 8;

std::uint32_t loadBigEndian(const std::uint8_t* bytes) {
    // Each byte is widened before its shift, and shifting rather than copying memory gives the
    // same word on any machine's byte order.
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

void storeBigEndian(std::uint32_t value, std::uint8_t* bytes) {
    bytes[0] = static_cast<std::uint8_t>(value >> 24);
    bytes[1] = static_cast<std::uint8_t>(value >> 16);
    bytes[2] = static_cast<std::uint8_t>(value >> 8);
    bytes[3] = static_cast<std::uint8_t>(value);
}

void encipher(const std::array<std::uint32_t, 4>& key, std::uint8_t* block) {
    std::uint32_t v0 = loadBigEndian(block);
    std::uint32_t v1 = loadBigEndian(block + 4);
    std::uint32_t sum = 0;
    for (int i = 0; i < kCycles; ++i) {
        v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + key[sum & 3]);
        sum += kDelta;
        v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + key[(sum >> 11) & 3]);
    }
    storeBigEndian(v0, block);
    storeBigEndian(v1, block + 4);
}

void decipher(const std::array<std::uint32_t, 4>& key, std::uint8_t* block) {
    std::uint32_t v0 = loadBigEndian(block);
    std::uint32_t v1 = loadBigEndian(block + 4);
    // The sum encipher ends with: the product wraps modulo 2^32 just as its 32 additions do.
    std::uint32_t sum = kDelta * kCycles;
    for (int i = 0; i < kCycles; ++i) {
        // Runs encipher's cycle backwards: v1 is restored first, from the v0 it was mixed with,
        // then the sum steps back, then v0. Another order would subtract values encipher never
        // added.
        v1 -= (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + key[(sum >> 11) & 3]);
        sum -= kDelta;
        v0 -= (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + key[sum & 3]);
    }
    storeBigEndian(v0, block);
    storeBigEndian(v1, block + 4);
}

XteaCipher::Key keyFromText(std::string_view text) {
    std::uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    XteaCipher::Key key;
    std::copy(digest, digest + key.size(), key.begin());
    return key;
}

}  // namespace

XteaCipher::XteaCipher(std::string_view keyText) : XteaCipher(keyFromText(keyText)) {}

XteaCipher::XteaCipher(const Key& key) {
    for (std::size_t i = 0; i < key_.size(); ++i) key_[i] = loadBigEndian(key.data() + 4 * i);
}

std::vector<std::uint8_t> XteaCipher::encrypt(std::span<const std::uint8_t> message) const {
    // Never 0: 5 bytes get 3 more, and 8 bytes get a whole block of 8, so the last byte always
    // holds a pad length.
    const std::size_t pad = kBlock - message.size() % kBlock;
    std::vector<std::uint8_t> out(message.begin(), message.end());
    out.insert(out.end(), pad, static_cast<std::uint8_t>(pad));
    for (std::size_t at = 0; at < out.size(); at += kBlock) encipher(key_, out.data() + at);
    return out;
}

std::optional<std::vector<std::uint8_t>> XteaCipher::decrypt(std::span<const std::uint8_t> ciphertext) const {
    if (ciphertext.empty() || ciphertext.size() % kBlock != 0) return std::nullopt;
    std::vector<std::uint8_t> out(ciphertext.begin(), ciphertext.end());
    for (std::size_t at = 0; at < out.size(); at += kBlock) decipher(key_, out.data() + at);
    const std::uint8_t pad = out.back();
    // The limit of 8 also keeps the loop below inside out, which holds at least one block here.
    if (pad == 0 || pad > kBlock) return std::nullopt;
    for (std::size_t i = out.size() - pad; i < out.size(); ++i) {
        if (out[i] != pad) return std::nullopt;
    }
    out.resize(out.size() - pad);
    return out;
}

}  // namespace engine::transport
