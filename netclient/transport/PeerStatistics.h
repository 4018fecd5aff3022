#pragma once

#include <cstdint>

namespace netclient::transport {

// Figures of one connection; all zero for an unknown one.
struct PeerStatistics {
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;
    std::uint64_t messagesSent = 0;
    std::uint64_t messagesReceived = 0;
    std::uint64_t messagesDropped = 0;  // what the peer threw away
    double averageRoundtrip = 0;        // seconds
    double remoteTimeOffset = 0;        // seconds to add to our clock to read the server's
};

}  // namespace netclient::transport
