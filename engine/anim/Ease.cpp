/*
 * Maps time progress to eased progress with one closed formula per curve, keeping no state between
 * calls.
 */
#include "engine/anim/Ease.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

float evaluate(Ease ease, float t) {
    t = math::clamp01(t);
    float u = 1.0f - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - u * u;
    // The halves meet at 0.5: t = 0.25 gives 0.125, and t = 0.75 makes u 0.25 and gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - u * u * u;
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    case Ease::InSine: return 1.0f - std::cos(t * math::kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * math::kPi / 2.0f);
    case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * math::kPi));
    }
    return t;
}

}  // namespace engine
