#pragma once
// The simulations of every listed particle system, moved on once per frame. A system that leaves the list
// (disabled, destroyed) loses its particles; listed again, it starts afresh.

#include <unordered_map>
#include <vector>

#include "engine/gl/ParticleSimulation.h"

namespace engine::gl {

class ParticleField {
public:
    void advance(const std::vector<ParticleSystem*>& systems, float deltaTime);
    // The simulation of system, or null when it was not listed at the last advance.
    const ParticleSimulation* find(const ParticleSystem& system) const;

private:
    std::unordered_map<int, ParticleSimulation> simulations_;  // by the system's instance id
};

}  // namespace engine::gl
