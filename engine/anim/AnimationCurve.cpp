/*
 * Reads a keyframe curve at a given time by blending the two keys around it.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

float AnimationCurve::evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Past the early returns, time lies between the first and last key, so both neighbours exist.
    // Keys (0, 0) and (2, 10) read 2.5 at time 0.5.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *after;
    const Keyframe& a = *(after - 1);
    const float span = b.time - a.time;
    return span <= 0.0f ? b.value : a.value + (b.value - a.value) * ((time - a.time) / span);
}

}  // namespace engine
