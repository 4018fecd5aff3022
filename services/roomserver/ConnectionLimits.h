#pragma once

#include <chrono>
#include <cstddef>

namespace roomserver {

// How long a connection may take to confirm its approval and stay silent, and how many one address may hold.
struct ConnectionLimits {
    std::chrono::milliseconds handshake{5'000};
    std::chrono::milliseconds idle{30'000};
    std::size_t perAddress = 16;
};

}  // namespace roomserver
