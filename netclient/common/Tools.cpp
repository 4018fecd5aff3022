/*
 * Supplies process-wide ids, wall-clock seconds and text hashes. Both hash helpers share one MD5
 * function and differ only in how they present its 16 bytes.
 */
#include "netclient/common/Tools.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <openssl/evp.h>

namespace netclient {
namespace {

using Digest = std::array<unsigned char, 16>;

Digest md5(std::string_view text) {
    Digest digest{};
    unsigned int length = 0;
    // EVP_Digest returns 1 on success; any other result, or an unexpected length, becomes an
    // exception.
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size())
        throw std::runtime_error("MD5 digest failed");
    return digest;
}

}  // namespace

std::int32_t Tools::GetNewID() {
    static std::uint32_t counter = 0;
    // Wraps like a 32-bit int after 2^31 - 1 ids.
    return static_cast<std::int32_t>(++counter);
}

std::int64_t Tools::GetUnixTime() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

std::string Tools::Crypto::GetMD5(std::string_view text) {
    std::string hex;
    // Two digits and the terminator that snprintf adds.
    char pair[3];
    for (unsigned char b : md5(text)) {
        std::snprintf(pair, sizeof pair, "%02x", b);
        hex += pair;
    }
    return hex;
}

std::int32_t Tools::Crypto::GetIntHash(std::string_view text) {
    Digest digest = md5(text);
    // Shifts make the result independent of the host's byte order: 01 02 03 80 gives 0x80030201, a
    // negative int. Widening first keeps the top byte's shift out of signed arithmetic.
    auto value = static_cast<std::uint32_t>(digest[0]) | static_cast<std::uint32_t>(digest[1]) << 8 |
                 static_cast<std::uint32_t>(digest[2]) << 16 | static_cast<std::uint32_t>(digest[3]) << 24;
    return static_cast<std::int32_t>(value);
}

}  // namespace netclient
