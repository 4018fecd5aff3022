/*
 * Checks a cipher with 8-byte blocks against fixed vectors, and then its padding and its refusals.
 * Padding is added even to a message that already fills its blocks, which is what lets decrypt
 * recover the exact length and reject input that does not unpad properly.
 */
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "engine/transport/XteaCipher.h"

namespace engine::transport {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes hex(const std::string& text) {
    Bytes bytes;
    // Takes two digits at a time, so "4142" gives 0x41, 0x42; an odd last digit is ignored.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) bytes.push_back(std::stoi(text.substr(i, 2), nullptr, 16));
    return bytes;
}

XteaCipher::Key keyOf(const std::string& text) {
    const Bytes bytes = hex(text);
    XteaCipher::Key key{};
    // The copy is not bounded by the key, so the text must not decode to more bytes than Key
    // holds; the 32 digits used below make 16.
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}

TEST(XteaCipher, KnownBlockVectors) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"00000000000000000000000000000000", "0000000000000000", "dee9d4d8f7131ed9"},
        {"000102030405060708090a0b0c0d0e0f", "4142434445464748", "497df3d072612cb5"},
        {"00000000000000000000000000000000", "0102030405060708", "065c1b8975c6a816"},
        {"0123456712345678234567893456789a", "0102030405060708", "8c67155b2ef91ead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Bytes out = XteaCipher(keyOf(c.key)).encrypt(hex(c.plain));
        // One block of message, then one whole block of padding.
        ASSERT_EQ(out.size(), 16u);
        EXPECT_EQ(Bytes(out.begin(), out.begin() + 8), hex(c.cipher));
    }
}

TEST(XteaCipher, RoundTripsEveryLengthAroundTheBlockSize) {
    const XteaCipher cipher("7OrvaneNetwork7");
    // Covers lengths just below, at and just above one and two blocks.
    for (std::size_t length = 0; length <= 17; ++length) {
        SCOPED_TRACE(length);
        Bytes message(length);
        for (std::size_t i = 0; i < length; ++i) message[i] = static_cast<std::uint8_t>(i * 37 + 1);
        const Bytes sealed = cipher.encrypt(message);
        // Length 7 gives 8 bytes, 8 gives 16 and 17 gives 24.
        EXPECT_EQ(sealed.size(), (length / 8 + 1) * 8);
        EXPECT_EQ(cipher.decrypt(sealed), message);
    }
}

TEST(XteaCipher, SameTextGivesSameKeyOtherTextDoesNotOpenIt) {
    const Bytes message = hex("00010203040506070809");
    const Bytes sealed = XteaCipher("12App12").encrypt(message);
    EXPECT_EQ(XteaCipher("12App12").decrypt(sealed), message);
    const auto opened = XteaCipher("13App13").decrypt(sealed);
    // A wrong key can by chance produce padding that looks valid, so a result is accepted as long
    // as it differs from the message.
    EXPECT_TRUE(!opened || *opened != message);
}

TEST(XteaCipher, RefusesBytesThatAreNotWholeSealedBlocks) {
    const XteaCipher cipher("key");
    EXPECT_FALSE(cipher.decrypt(Bytes{}).has_value());
    // Neither 7 nor 9 is a multiple of the block size, so these are refused whatever the bytes
    // hold.
    EXPECT_FALSE(cipher.decrypt(Bytes(7, 1)).has_value());
    EXPECT_FALSE(cipher.decrypt(Bytes(9, 1)).has_value());
    // Eight bytes that were never sealed with this key: the padding they decipher to is not valid.
    EXPECT_FALSE(cipher.decrypt(XteaCipher("other").encrypt(Bytes{})).has_value());
}

}  // namespace
}  // namespace engine::transport
