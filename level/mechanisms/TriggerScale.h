#pragma once
// Fits a presence volume between its two corner markers: the volume spans every unit cell from the start corner
// to the end corner, and the optional visible part sits at its centre.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace level {

class TriggerScale : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> trigger;     // the volume
    engine::Ref<engine::Transform> startPoint;  // the corner markers
    engine::Ref<engine::Transform> endPoint;
    engine::Ref<engine::Transform> Button;  // optional visible part

    ENGINE_REFLECT(TriggerScale, trigger, startPoint, endPoint, Button)

    void start() override { StretchToEndPoint(); }

    // With d = end - start (world): the volume's local scale becomes |d| + 1 per axis and its world position
    // start + d / 2, as does the visible part's. Does nothing while a corner or the volume is missing.
    void StretchToEndPoint();
    // Moves the end corner to the world position, as a map record stores it, and fits the volume. Does nothing
    // while the end corner is missing.
    void StretchTo(engine::Vector3 end);
};

}  // namespace level
