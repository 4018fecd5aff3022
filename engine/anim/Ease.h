#pragma once
// Easing curves of tweens: progress in [0, 1] of the time mapped to progress of the value, 0 to 0 and 1 to 1.

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine };

// The curve's value at time progress t (limited to [0, 1]).
float evaluate(Ease ease, float t);

}  // namespace engine
