#pragma once
// The runtime's physics frame system: it holds the physics settings and, in every fixed step, steps the
// world of the active scene and of the persistent scene, then delivers the contact callbacks of that step.

#include <memory>

#include "engine/core/FrameSystem.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

namespace physics::internal {
class ContactTracker;
}

class PhysicsSystem : public FrameSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    PhysicsSettings& settings() { return settings_; }
    void fixedStep(Runtime& runtime) override;

    physics::internal::ContactTracker& contacts() { return *contacts_; }

private:
    PhysicsSettings settings_;
    std::unique_ptr<physics::internal::ContactTracker> contacts_;
};

}  // namespace engine
