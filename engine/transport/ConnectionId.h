#pragma once

#include <cstdint>

namespace engine::transport {

// Names one connection of a peer for as long as the peer lives; ids are never reused.
using ConnectionId = std::uint32_t;

}  // namespace engine::transport
