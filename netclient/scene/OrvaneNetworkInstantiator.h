#pragma once
// Builds the scene objects of remote entities: the templates at the root of the resources whose root object
// carries a SceneNetEntity, by the name of that object; an entity's template name picks one.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/ObjectTemplate.h"
#include "netclient/common/Event.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/entities/ClientNetEntity.h"
#include "netclient/messages/InstanceInfo.h"

namespace netclient {

class OrvaneNetworkInstantiator : public engine::Behaviour {
public:
    std::map<std::string, const engine::resources::ObjectTemplate*> templates;
    OrvaneConnection* connection = nullptr;

    ENGINE_REFLECT(OrvaneNetworkInstantiator)

    // Takes the controller's main connection, answers its creations and room entries, and indexes the templates
    // (the first of a name is kept, with a warning for the others).
    void onEnable() override;
    void onDisable() override;

    // The template named by the entity, built at the entity's pose; its own entity is the answer. None for an empty
    // name, and with a warning naming it for a name without template.
    std::shared_ptr<ClientNetEntity> OnOrvaneNetEntityInstantiate(const std::shared_ptr<ClientNetEntity>& entity);
    void OnOrvaneEnterInInstance(const InstanceInfo& instance);

private:
    void loadTemplates();

    Multicast<std::shared_ptr<ClientNetEntity>(const std::shared_ptr<ClientNetEntity>&)>::Subscription instantiate_ = 0;
    Event<const InstanceInfo&>::Subscription enter_ = 0;
};

}  // namespace netclient
