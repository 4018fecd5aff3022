/*
 * Checks the byte form of the transport's control frames: one fixed layout, a round trip through
 * encode and decode, and inputs that decode must turn down by returning an empty result.
 */
#include <gtest/gtest.h>

#include "engine/transport/ControlFrame.h"

namespace engine::transport {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = ControlFrame::Kind;

TEST(ControlFrame, HelloLayout) {
    const ControlFrame hello{Kind::Hello, "App", {0x00, 0x03, 0x00, 0x01, 0x02, 0x03}, 0};
    // The kind byte comes first, then the text length as two bytes with the low one first (3 is
    // 0x03, 0x00), then the text. The hail has no length of its own and runs to the end of the
    // frame.
    EXPECT_EQ(hello.encode(), (Bytes{0x01, 0x03, 0x00, 'A', 'p', 'p', 0x00, 0x03, 0x00, 0x01, 0x02, 0x03}));
}

TEST(ControlFrame, EveryKindRoundTrips) {
    // The first text has bytes above 0x7F, so its length must count bytes, 13 here.
    const ControlFrame frames[] = {
        {Kind::Hello, "Vorlith2\xD0\xA1hat", {1, 2, 3}, 0},
        {Kind::Hello, "", {}, 0},
        {Kind::Approve, "", {0x81, 0x00}, 0},
        {Kind::Deny, "Wrong application identifier", {}, 0},
        {Kind::Goodbye, "Bye", {}, 0},
        {Kind::Clock, "", {}, 1234.5678},
    };
    for (const ControlFrame& frame : frames) {
        SCOPED_TRACE(static_cast<int>(frame.kind));
        const auto back = ControlFrame::decode(frame.encode());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->kind, frame.kind);
        EXPECT_EQ(back->text, frame.text);
        EXPECT_EQ(back->hail, frame.hail);
        // Compared without tolerance, so encoding may not round the clock.
        EXPECT_EQ(back->clock, frame.clock);
    }
}

TEST(ControlFrame, BytesThatAreNoFrameDecodeToNothing) {
    const Bytes cases[] = {
        {},                            // nothing at all
        {0x00},                        // unknown kind
        {0x09, 1, 2},                  // unknown kind
        {0x01, 0x05},                  // hello cut inside its length
        {0x01, 0x05, 0x00, 'a', 'b'},  // hello identifier longer than the frame
        {0x05, 1, 2, 3},               // clock cut short
    };
    for (const Bytes& bytes : cases) EXPECT_FALSE(ControlFrame::decode(bytes).has_value());
}

}  // namespace
}  // namespace engine::transport
