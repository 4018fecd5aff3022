#pragma once
// The play body as the map loader places it on the map's start point. The player body implements it.

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace play {

class PlayerStart : public engine::Behaviour {
public:
    // The direction the body stands along.
    virtual engine::Vector3 up() const = 0;
    // Sets the body's motor to the pose at once, without interpolation.
    virtual void placeAt(engine::Vector3 position, engine::Quaternion rotation) = 0;
    // Plays the gun's start animation, switches the move input on and sets up the camera and its smoothing.
    virtual void beginPlay() = 0;
};

}  // namespace play
