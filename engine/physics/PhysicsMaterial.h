#pragma once
// Surface properties of a collider. When two colliders touch, each property of the pair is combined by the
// stronger of the two combine modes, in the order Average < Minimum < Multiply < Maximum. Content keeps them as data
// assets ("<name>.json" records of these fields).

#include "engine/reflect/Reflect.h"

namespace engine {

enum class MaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
    float friction = 0.6f;
    // 0: no bounce; 1: bounces back at the speed it came in.
    float bounciness = 0.0f;
    MaterialCombine frictionCombine = MaterialCombine::Average;
    MaterialCombine bounceCombine = MaterialCombine::Average;

    ENGINE_REFLECT(PhysicsMaterial, friction, bounciness, frictionCombine, bounceCombine)

    // The friction and bounciness of a contact between colliders made of a and b.
    static float combinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b);
    static float combinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b);
};

}  // namespace engine
