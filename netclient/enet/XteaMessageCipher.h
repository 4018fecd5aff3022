/*
 * Adapts the transport's XteaCipher to IMessageCipher: the key text is taken once, at
 * construction, and both directions then run on that one cipher object.
 */
#pragma once

#include <string_view>

#include "engine/transport/XteaCipher.h"
#include "netclient/transport/IMessageCipher.h"

namespace netclient::enet {

// The connection's message cipher on the transport's XTEA.
class XteaMessageCipher : public transport::IMessageCipher {
public:
    explicit XteaMessageCipher(std::string_view keyText) : cipher_(keyText) {}

    Bytes Encrypt(std::span<const std::uint8_t> message) const override { return cipher_.encrypt(message); }
    // Whatever the cipher answers goes to the caller as it is.
    std::optional<Bytes> Decrypt(std::span<const std::uint8_t> ciphertext) const override {
        return cipher_.decrypt(ciphertext);
    }

private:
    engine::transport::XteaCipher cipher_;
};

}  // namespace netclient::enet
