#pragma once
// A half-line: an origin and a unit direction.

#include <string>

#include "netclient/math/OrvaneVector3.h"

namespace netclient {

class Ray {
public:
    OrvaneVector3 Origin;

    Ray() = default;
    // The direction is stored divided by its length; a zero direction gives NaN.
    Ray(const OrvaneVector3& origin, const OrvaneVector3& direction);

    const OrvaneVector3& Direction() const { return direction_; }
    // Stores direction divided by its length.
    void SetDirection(const OrvaneVector3& direction);

    OrvaneVector3 GetPoint(float distance) const;
    // "Origin: (...), Dir: (...)" with both vectors in their default text or formatted by a printf conversion.
    std::string ToString() const;
    std::string ToString(const char* format) const;

private:
    OrvaneVector3 direction_;
};

}  // namespace netclient
