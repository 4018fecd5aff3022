#pragma once

#include <cstdint>

namespace netclient {

// Which components of a transform a frame record carries (flags, one byte). Scale covers all three scale
// components together.
enum class TransformDataType : std::uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    RotationW = 64,
    Scale = 128,
};

constexpr TransformDataType operator|(TransformDataType a, TransformDataType b) {
    return static_cast<TransformDataType>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr TransformDataType& operator|=(TransformDataType& a, TransformDataType b) { return a = a | b; }
// True when every flag of `flag` is set in `code`.
constexpr bool hasFlag(TransformDataType code, TransformDataType flag) {
    return (static_cast<std::uint8_t>(code) & static_cast<std::uint8_t>(flag)) == static_cast<std::uint8_t>(flag);
}

}  // namespace netclient
