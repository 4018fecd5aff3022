#pragma once

namespace engine {

// Registers the physics components for templates, scenes and clones (BoxCollider, SphereCollider,
// CapsuleCollider, MeshCollider, CharacterController, RigidBody, CharacterMotor) and the loader of physics
// materials, data assets "<name>.json" of PhysicsMaterial's fields. Called once by the app at start; calling it
// again changes nothing but forgets loaded materials.
void registerPhysicsTypes();

}  // namespace engine
