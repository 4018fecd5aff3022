#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace engine {

// projection with its near plane replaced by clipPlane (camera space: normal x, y, z and distance w; the
// visible side is the one the normal points to), by the oblique near-plane method: the depth row is
// rebuilt so that depth -1 falls exactly on the plane and the far plane still passes through the far
// corner of the original volume. Gives projection unchanged when the plane cannot serve as a near plane:
// a zero normal, or the eye not strictly behind the plane (w >= 0, the camera lying in the plane included).
Matrix4x4 obliqueProjection(const Matrix4x4& projection, Vector4 clipPlane);

}  // namespace engine
