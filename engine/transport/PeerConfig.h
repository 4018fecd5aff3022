#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine::transport {

struct PeerConfig {
    // Both sides of a connection must use the same identifier; a connect request with another one is denied.
    std::string appIdentifier;
    // The interface the socket binds to; absent binds every interface (a client's usual choice).
    std::optional<std::string> bindAddress = "127.0.0.1";
    // The UDP port to bind; 0 lets the system pick a free one (see Peer::port()).
    std::uint16_t port = 0;
    // Whether other peers may connect to this one; each request then arrives as a ConnectionApproval message.
    bool acceptIncoming = false;
    std::size_t maxConnections = 8;
    // Fraction (0 to 1) of incoming datagrams dropped before the protocol sees them, to test bad networks.
    float simulatedLoss = 0;
    // Seconds every outgoing datagram-producing operation waits before it goes out, to test slow networks.
    float simulatedMinimumLatency = 0;
};

}  // namespace engine::transport
