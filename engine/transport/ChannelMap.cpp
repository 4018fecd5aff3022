/*
 * Maps a delivery method and sequence channel to one ENet channel number and back, and picks the
 * packet flags for the method. Sender and receiver must agree on this layout, since the channel
 * number alone tells the receiver which method and sequence channel a message used.
 */
#include "engine/transport/ChannelMap.h"

#include <enet/enet.h>

namespace engine::transport {
namespace {

constexpr std::uint8_t kUnreliable = 1;
constexpr std::uint8_t kReliableUnordered = 2;
constexpr std::uint8_t kFirstUnreliableSequenced = 3;
// Each range begins where the one before ends. With 32 sequence channels they are 3 to 34, 35 to
// 66 and 67 to 98, which fills the 99 protocol channels.
constexpr std::uint8_t kFirstReliableSequenced = kFirstUnreliableSequenced + kSequenceChannels;
constexpr std::uint8_t kFirstReliableOrdered = kFirstReliableSequenced + kSequenceChannels;

}  // namespace

std::uint8_t protocolChannel(DeliveryMethod method, int channel) {
    // Not range-checked: `channel` must lie in 0 to kSequenceChannels - 1, or the sum lands in a
    // neighbouring method's range. The two methods without sequencing ignore it.
    const auto offset = static_cast<std::uint8_t>(channel);
    switch (method) {
    case DeliveryMethod::Unreliable: return kUnreliable;
    case DeliveryMethod::ReliableUnordered: return kReliableUnordered;
    case DeliveryMethod::UnreliableSequenced: return kFirstUnreliableSequenced + offset;
    case DeliveryMethod::ReliableSequenced: return kFirstReliableSequenced + offset;
    case DeliveryMethod::ReliableOrdered: return kFirstReliableOrdered + offset;
    }
    return kUnreliable;
}

// Undoes protocolChannel: 40 lies in the second range and gives ReliableSequenced with channel 40
// - 35 = 5. The two single channels come back with sequence channel 0.
std::optional<ChannelRoute> routeOf(std::uint8_t channel) {
    if (channel == kUnreliable) return ChannelRoute{DeliveryMethod::Unreliable, 0};
    if (channel == kReliableUnordered) return ChannelRoute{DeliveryMethod::ReliableUnordered, 0};
    if (channel >= kFirstUnreliableSequenced && channel < kFirstReliableSequenced)
        return ChannelRoute{DeliveryMethod::UnreliableSequenced, channel - kFirstUnreliableSequenced};
    if (channel >= kFirstReliableSequenced && channel < kFirstReliableOrdered)
        return ChannelRoute{DeliveryMethod::ReliableSequenced, channel - kFirstReliableSequenced};
    if (channel >= kFirstReliableOrdered && channel < kProtocolChannelCount)
        return ChannelRoute{DeliveryMethod::ReliableOrdered, channel - kFirstReliableOrdered};
    return std::nullopt;
}

std::uint32_t packetFlags(DeliveryMethod method) {
    switch (method) {
    // Unsequenced packets are delivered even when they arrive late or out of order.
    case DeliveryMethod::Unreliable: return ENET_PACKET_FLAG_UNSEQUENCED;
    // With no flag ENet sends unreliably but in sequence, dropping a packet that arrives after a
    // newer one.
    case DeliveryMethod::UnreliableSequenced: return 0;
    case DeliveryMethod::ReliableUnordered:
    case DeliveryMethod::ReliableSequenced:
    case DeliveryMethod::ReliableOrdered: return ENET_PACKET_FLAG_RELIABLE;
    }
    return 0;
}

}  // namespace engine::transport
