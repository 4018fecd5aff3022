#pragma once
// Keeps one client, or one address, from holding the server's slots: a connection must confirm its connection
// within the handshake limit and must not fall silent (no byte at all, not even the transport's clock frames)
// past the idle limit, and one address holds only so many connections. Used by the service thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/transport/ConnectionId.h"
#include "services/roomserver/ConnectionLimits.h"

namespace roomserver {

class ConnectionGuard {
public:
    using Clock = std::chrono::steady_clock;
    using ConnectionId = engine::transport::ConnectionId;

    struct Overdue {
        ConnectionId connection;
        const char* reason;
    };

    explicit ConnectionGuard(ConnectionLimits limits) : limits_(limits) {}

    // Counts the connection against its address; false (and not counted) when the address is at its limit.
    bool admit(ConnectionId connection, std::uint32_t address, Clock::time_point now);
    // The client confirmed the server's approval: its handshake is complete.
    void confirm(ConnectionId connection);
    void forget(ConnectionId connection);
    // The connections past a limit, each with the reason to give it; they are forgotten. `bytesReceived` tells
    // how many bytes a connection received so far: a count that grew since the last call is activity.
    std::vector<Overdue> overdue(Clock::time_point now,
                                 const std::function<std::uint64_t(ConnectionId)>& bytesReceived);

private:
    struct Watched {
        std::uint32_t address = 0;
        Clock::time_point admitted;
        Clock::time_point lastHeard;
        std::uint64_t bytesHeard = 0;
        bool confirmed = false;
    };

    ConnectionLimits limits_;
    std::map<ConnectionId, Watched> watched_;
    std::map<std::uint32_t, std::size_t> perAddress_;
};

}  // namespace roomserver
