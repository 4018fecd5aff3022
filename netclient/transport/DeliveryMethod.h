#pragma once

#include <cstdint>

namespace netclient::transport {

// The delivery methods of the messaging peer. Each has 32 sequence channels (0 to 31); ordering and sequencing hold
// within one channel of one method.
enum class DeliveryMethod : std::uint8_t {
    Unreliable,           // may be lost or reordered; channel 0 only
    UnreliableSequenced,  // may be lost; arrivals older than the newest seen are dropped
    ReliableUnordered,    // always arrives, in any order; channel 0 only
    ReliableSequenced,    // always arrives unless a newer one arrived first
    ReliableOrdered,      // always arrives, in the order sent
};

inline constexpr int kSequenceChannels = 32;

// True when the method may use the channel: 0 to 31, and only 0 for the two unordered methods. A peer refuses
// every other send.
constexpr bool channelAllowed(DeliveryMethod method, int channel) {
    if (channel < 0 || channel >= kSequenceChannels) return false;
    if (method == DeliveryMethod::Unreliable || method == DeliveryMethod::ReliableUnordered) return channel == 0;
    return true;
}

}  // namespace netclient::transport
