/*
 * Builds rays and evaluates points on them; the constructor and SetDirection share one
 * normalisation, which lets GetPoint treat its argument as a length.
 */
#include "netclient/math/Ray.h"

namespace netclient {

Ray::Ray(const OrvaneVector3& origin, const OrvaneVector3& direction) : Origin(origin) { SetDirection(direction); }

void Ray::SetDirection(const OrvaneVector3& direction) { direction_ = direction / direction.Length(); }

// Origin (1, 0, 0) with direction (0, 0, 2) stored as (0, 0, 1) gives (1, 0, 3) at distance 3; a
// negative distance lies behind the origin.
OrvaneVector3 Ray::GetPoint(float distance) const { return Origin + direction_ * distance; }

std::string Ray::ToString() const { return "Origin: " + Origin.ToString() + ", Dir: " + direction_.ToString(); }

std::string Ray::ToString(const char* format) const {
    return "Origin: " + Origin.ToString(format) + ", Dir: " + direction_.ToString(format);
}

}  // namespace netclient
