#pragma once
// A curve of keyframes (time, value) evaluated by straight lines between them, held flat before the first and after
// the last. A curve without keyframes reads 0 everywhere.

#include <vector>

#include "engine/reflect/Reflect.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;

    ENGINE_REFLECT(Keyframe, time, value)
};

class AnimationCurve {
public:
    std::vector<Keyframe> keys;  // in increasing time

    ENGINE_REFLECT(AnimationCurve, keys)

    float evaluate(float time) const;
};

}  // namespace engine
