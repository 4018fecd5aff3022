/*
 * Keeps one simulation per live, listed particle system, found again by instance id. Pointers from
 * find() hold until an advance() drops that system.
 */
#include "engine/gl/ParticleField.h"

#include <unordered_set>

#include "engine/render/ParticleSystem.h"

namespace engine::gl {

void ParticleField::advance(const std::vector<ParticleSystem*>& systems, float deltaTime) {
    std::unordered_set<int> listed;
    for (const ParticleSystem* system : systems) {
        if (!system->isAlive()) continue;
        int id = system->instanceId();
        listed.insert(id);
        // An existing simulation is kept as it is; a new one is seeded with the id, so systems
        // differ from each other in their spread.
        auto it = simulations_.try_emplace(id, static_cast<std::uint32_t>(id)).first;
        it->second.advance(*system, deltaTime);
    }
    std::erase_if(simulations_, [&](const auto& item) { return !listed.contains(item.first); });
}

const ParticleSimulation* ParticleField::find(const ParticleSystem& system) const {
    auto it = simulations_.find(system.instanceId());
    return it == simulations_.end() ? nullptr : &it->second;
}

}  // namespace engine::gl
