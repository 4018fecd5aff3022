#pragma once
// How our delivery methods and sequence channels sit on the channels of the underlying protocol. Its channel 0
// carries our own handshake frames; every (method, sequence channel) pair that may carry data has a channel of its
// own, so ordering and sequencing hold per pair. Reliable-unordered and reliable-sequenced messages travel as
// reliable ordered ones, which meets both promises.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/transport/DeliveryMethod.h"

namespace engine::transport {

struct ChannelRoute {
    DeliveryMethod method;
    int channel;
};

inline constexpr std::uint8_t kControlChannel = 0;
// Control, unreliable, reliable unordered, then 32 each for the three sequenced methods.
inline constexpr std::size_t kProtocolChannelCount = 3 + 3 * kSequenceChannels;

// The protocol channel of an allowed route (see channelAllowed).
std::uint8_t protocolChannel(DeliveryMethod method, int channel);
// The route a data message arrived on, or nothing for the control channel and channels we never use.
std::optional<ChannelRoute> routeOf(std::uint8_t protocolChannel);
// The protocol's packet flags for a method.
std::uint32_t packetFlags(DeliveryMethod method);

}  // namespace engine::transport
