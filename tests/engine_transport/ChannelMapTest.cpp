/*
 * Checks how a delivery method and a channel fold into one wire channel byte and unfold again.
 * Sample pairs pin down which combinations are allowed, and a walk over the pairs shows that the
 * mapping can be reversed.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/transport/ChannelMap.h"

namespace engine::transport {
namespace {

constexpr DeliveryMethod kMethods[] = {DeliveryMethod::Unreliable, DeliveryMethod::UnreliableSequenced,
                                       DeliveryMethod::ReliableUnordered, DeliveryMethod::ReliableSequenced,
                                       DeliveryMethod::ReliableOrdered};

TEST(ChannelMap, ChannelRules) {
    EXPECT_TRUE(channelAllowed(DeliveryMethod::Unreliable, 0));
    // The two methods without sequencing take channel 0 and are refused at 1 and 20, while the
    // others are accepted at 20 and 31 and refused at 32 and -1.
    EXPECT_FALSE(channelAllowed(DeliveryMethod::Unreliable, 1));
    EXPECT_TRUE(channelAllowed(DeliveryMethod::ReliableUnordered, 0));
    EXPECT_FALSE(channelAllowed(DeliveryMethod::ReliableUnordered, 20));
    EXPECT_TRUE(channelAllowed(DeliveryMethod::ReliableOrdered, 20));
    EXPECT_TRUE(channelAllowed(DeliveryMethod::UnreliableSequenced, 31));
    EXPECT_FALSE(channelAllowed(DeliveryMethod::ReliableSequenced, 32));
    EXPECT_FALSE(channelAllowed(DeliveryMethod::ReliableOrdered, -1));
}

TEST(ChannelMap, EveryAllowedRouteHasItsOwnDataChannelAndMapsBack) {
    std::set<int> used;
    for (DeliveryMethod method : kMethods) {
        for (int channel = 0; channel < kSequenceChannels; ++channel) {
            if (!channelAllowed(method, channel)) continue;
            const std::uint8_t wire = protocolChannel(method, channel);
            EXPECT_NE(wire, kControlChannel);
            EXPECT_LT(wire, kProtocolChannelCount);
            // The insert reports false when an earlier pair already took this wire channel.
            EXPECT_TRUE(used.insert(wire).second) << "shared channel " << int(wire);
            const auto route = routeOf(wire);
            ASSERT_TRUE(route.has_value());
            EXPECT_EQ(route->method, method);
            EXPECT_EQ(route->channel, channel);
        }
    }
    // The loop showed the values to be distinct and below kProtocolChannelCount, so this size
    // leaves exactly one value unused.
    EXPECT_EQ(used.size(), kProtocolChannelCount - 1);
    EXPECT_FALSE(routeOf(kControlChannel).has_value());
    EXPECT_FALSE(routeOf(static_cast<std::uint8_t>(kProtocolChannelCount)).has_value());
}

}  // namespace
}  // namespace engine::transport
