#pragma once
// The camera's edge smoothing, switched with its enabled flag; read by the drawing backend from the camera's
// object.

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class AntiAliasing : public Behaviour {
public:
    ENGINE_REFLECT(AntiAliasing)
};

}  // namespace engine
