/*
 * Steps the active and the persistent scene's worlds by the fixed time step, collecting the
 * contacts of both in one tracker.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/ContactTracker.h"

namespace engine {

PhysicsSystem::PhysicsSystem() : contacts_(std::make_unique<physics::internal::ContactTracker>()) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::fixedStep(Runtime& runtime) {
    float deltaTime = runtime.clock().fixedDeltaTime();
    for (Scene* scene : {&runtime.scenes().activeScene(), &runtime.scenes().persistentScene()})
        if (PhysicsWorld* world = scene->findService<PhysicsWorld>()) world->simulate(deltaTime, contacts_->current());
    // Delivered after both worlds have stepped, so callbacks do not run in the middle of a step.
    contacts_->deliver();
}

}  // namespace engine
