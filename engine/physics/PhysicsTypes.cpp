/*
 * Makes the physics components known by name and installs the loader for physics materials. It has
 * to run before content that names these types is read.
 */
#include "engine/physics/PhysicsTypes.h"

#include <memory>
#include <string_view>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsCodecs.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ComponentTypes.h"
#include "engine/resources/Resources.h"

namespace engine {

void registerPhysicsTypes() {
    using resources::ComponentTypes;
    ComponentTypes::add<BoxCollider>("BoxCollider");
    ComponentTypes::add<SphereCollider>("SphereCollider");
    ComponentTypes::add<CapsuleCollider>("CapsuleCollider");
    ComponentTypes::add<MeshCollider>("MeshCollider");
    ComponentTypes::add<CharacterController>("CharacterController");
    ComponentTypes::add<RigidBody>("RigidBody");
    ComponentTypes::add<CharacterMotor>("CharacterMotor");

    // The asset gets its own copy of the loaded record, so changing the material at run time
    // leaves the record in Resources as it was. A name that does not load gives nullptr.
    resources::Assets::setLoader<PhysicsMaterial>([](std::string_view name) -> std::shared_ptr<PhysicsMaterial> {
        auto material = resources::Resources::load<PhysicsMaterial>(name);
        return material ? std::make_shared<PhysicsMaterial>(*material) : nullptr;
    });
}

}  // namespace engine
