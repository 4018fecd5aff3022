#pragma once
// The payload of a transform frame (code 214): a signed 16-bit little-endian count n, n bytes of a Frame, then
// the writer's zero slack.

#include <cstddef>
#include <cstdint>
#include <span>

#include "netclient/bits/BitOrvane.h"
#include "netclient/frames/Frame.h"

namespace netclient {

class TransformFrameCodec {
public:
    TransformFrameCodec() = delete;

    // The largest frame the signed 16-bit count describes.
    static constexpr std::size_t kMaxFrameBytes = 32767;

    // A fresh bit buffer holding the count and the frame's bytes; its whole storage is the payload. Throws
    // std::length_error for more than kMaxFrameBytes, whose count would wrap.
    static BitOrvane Write(std::span<const std::uint8_t> frameBytes);
    // The frame of a payload. Throws DecodeError when the count is negative or exceeds the bytes that follow it,
    // or when those bytes do not decode; what follows the counted bytes is ignored.
    static NetEntities::Frame Read(std::span<const std::uint8_t> payload);
};

}  // namespace netclient
