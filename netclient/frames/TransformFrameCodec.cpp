/*
 * Frames a serialized Frame with a length prefix and checks that prefix before decoding. The
 * explicit count is what separates the frame from the slack that follows it.
 */
#include "netclient/frames/TransformFrameCodec.h"

#include <stdexcept>
#include <string>

#include "netclient/messages/DecodeError.h"

namespace netclient {

BitOrvane TransformFrameCodec::Write(std::span<const std::uint8_t> frameBytes) {
    if (frameBytes.size() > kMaxFrameBytes) throw std::length_error("transform frame longer than 32767 bytes");
    BitOrvane buffer;
    buffer.WriteValue(static_cast<std::int16_t>(frameBytes.size()));
    buffer.WriteValue(frameBytes);
    return buffer;
}

NetEntities::Frame TransformFrameCodec::Read(std::span<const std::uint8_t> payload) {
    if (payload.size() < 2) throw DecodeError("transform frame shorter than its length");
    // The low byte comes first: bytes 44 and 1 give 44 + 256 = 300. A high byte of 128 or more
    // makes the count negative, which must be rejected before the conversion to size_t turns it
    // into a huge length.
    const auto count = static_cast<std::int16_t>(payload[0] | payload[1] << 8);
    if (count < 0) throw DecodeError("transform frame with a negative length: " + std::to_string(count));
    if (static_cast<std::size_t>(count) > payload.size() - 2)
        throw DecodeError("transform frame of " + std::to_string(count) + " bytes cut to " +
                          std::to_string(payload.size() - 2));
    return BaseMessage::Deserialize<NetEntities::Frame>(payload.subspan(2, static_cast<std::size_t>(count)));
}

}  // namespace netclient
