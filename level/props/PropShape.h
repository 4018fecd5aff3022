#pragma once
// The box a prop takes in its own frame. Face and block templates give it, so that the colliders and meshes made
// for them take their sizes from the template rather than from code.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace level {

class PropShape : public engine::Component {
public:
    engine::Vector3 size = engine::Vector3::one();  // full extent along the object's right, up and forward
    engine::Vector3 center;                         // centre of the box, local to the object

    ENGINE_REFLECT(PropShape, size, center)
};

}  // namespace level
