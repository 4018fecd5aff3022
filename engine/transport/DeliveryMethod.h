#pragma once

#include <cstdint>

namespace engine::transport {

// How a message travels. Each method has its own 32 sequence channels (0 to 31); ordering and sequencing hold
// within one channel of one method only.
enum class DeliveryMethod : std::uint8_t {
    Unreliable,           // may be lost, duplicated or reordered; channel 0 only
    UnreliableSequenced,  // may be lost; an arrival older than the newest one seen is dropped
    ReliableUnordered,    // always arrives, in any order; channel 0 only
    ReliableSequenced,    // always arrives unless a newer one arrived first
    ReliableOrdered,      // always arrives, in the order sent
};

inline constexpr int kSequenceChannels = 32;

// True when the method may use the channel: 0 to 31, and only 0 for the two unordered methods.
constexpr bool channelAllowed(DeliveryMethod method, int channel) {
    if (channel < 0 || channel >= kSequenceChannels) return false;
    if (method == DeliveryMethod::Unreliable || method == DeliveryMethod::ReliableUnordered) return channel == 0;
    return true;
}

}  // namespace engine::transport
