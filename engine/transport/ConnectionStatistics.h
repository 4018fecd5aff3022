#pragma once

#include <cstdint>

namespace engine::transport {

// Figures of one connection since it was made; all zero for an unknown connection.
struct ConnectionStatistics {
    std::uint64_t bytesSent = 0;         // payload bytes of every message and handshake frame sent
    std::uint64_t bytesReceived = 0;     // the same, received
    std::uint64_t messagesSent = 0;      // data messages sent
    std::uint64_t messagesReceived = 0;  // data messages received
    std::uint64_t messagesDropped = 0;   // datagrams from this connection thrown away by the simulated loss
    double averageRoundtrip = 0;         // seconds, the smoothed round-trip time of acknowledged packets
    double remoteTimeOffset = 0;         // seconds to add to our clock to read the other side's clock
};

}  // namespace engine::transport
