#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

// The axis-aligned box around local (a box in some object's space) once localToWorld has moved it.
Bounds worldBounds(const Bounds& local, const Matrix4x4& localToWorld);

}  // namespace engine
