#pragma once
// A decoration that turns about a slowly wandering axis: each component ping-pongs over its own length and speed.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace play {

class Rotation : public engine::Behaviour {
public:
    float rotSpeedAll = 3.0f;  // degrees per second about the axis
    float rotSpeedX = 0.5f;
    float rotLengthX = 5.0f;
    float rotSpeedY = 0.5f;
    float rotLengthY = 7.0f;
    float rotSpeedZ = 0.5f;
    float rotLengthZ = 9.0f;
    engine::Ref<engine::Transform> tr;  // its own transform when unset

    ENGINE_REFLECT(Rotation, rotSpeedAll, rotSpeedX, rotLengthX, rotSpeedY, rotLengthY, rotSpeedZ, rotLengthZ, tr)

    void awake() override;
    void lateUpdate() override;

    // The axis at a time: (pingPong(t rotSpeedX, rotLengthX), pingPong(t rotSpeedY, rotLengthY), ...).
    engine::Vector3 axisAt(float time) const;
};

}  // namespace play
