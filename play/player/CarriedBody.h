#pragma once
// What the player body asks of the carrying component on its object: the collider of the body being carried, which
// must never block the player. The carrying behaviour implements it; without one nothing is carried.

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

namespace play {

class CarriedBody : public engine::Behaviour {
public:
    // The carried body's collider; nullptr while nothing is carried.
    virtual engine::Collider* GrabCollider() const = 0;
};

}  // namespace play
