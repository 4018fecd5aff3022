#pragma once

#include <string>

namespace netclient::transport {

// What a client peer is made with.
struct PeerSettings {
    std::string appIdentifier;          // must equal the server's
    float simulatedLoss = 0;            // fraction of datagrams lost on purpose (0 = off)
    float simulatedMinimumLatency = 0;  // seconds of extra latency on purpose (0 = off)
};

}  // namespace netclient::transport
