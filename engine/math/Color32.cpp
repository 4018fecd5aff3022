#include "engine/math/Color32.h"

namespace engine {

namespace {

std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(math::roundToInt(math::clamp01(channel) * 255.0f));
}

}  // namespace

Color32::Color32(Color color) : r(toByte(color.r)), g(toByte(color.g)), b(toByte(color.b)), a(toByte(color.a)) {}

}  // namespace engine
