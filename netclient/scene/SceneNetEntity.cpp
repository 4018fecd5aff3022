/*
 * Ties the life of a scene object to a ClientNetEntity. Awake makes the entity and subscribes to
 * its events, start registers the fields and then calls Initialize, and onDestroy undoes the
 * subscriptions. A null NetEntity marks an object that found no connection, and the later steps
 * return at once on it.
 */
#include "netclient/scene/SceneNetEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/scene/Extensions.h"
#include "netclient/scene/NetVarsComponent.h"
#include "netclient/scene/OrvaneNetworkController.h"

namespace netclient {

std::string SceneNetEntity::TemplateNameOf(std::string_view objectName) {
    // Without a space or parenthesis find_first_of gives npos, so substr keeps the whole name;
    // "Big Crate" gives "Big".
    return std::string(objectName.substr(0, objectName.find_first_of(" (")));
}

void SceneNetEntity::awake() {
    OrvaneNetworkController* controller = OrvaneNetworkController::Api.get();
    if (!controller || !controller->MainConnection) {
        engine::Log::error("SceneNetEntity on '" + gameObject().name() + "' needs an OrvaneNetworkController");
        return;
    }
    NetEntity = std::make_shared<ClientNetEntity>(*controller->MainConnection);
    started_ = NetEntity->OnNetStart.Subscribe([this] { InitTime = engine::Time::time(); });
    destroyed_ = NetEntity->OnNetDestroy.Subscribe([this] { runtime().destroy(&gameObject()); });
}

void SceneNetEntity::start() {
    if (!NetEntity) return;
    NetVarsComponent::Fields fields;
    // Several components may hold fields; all of them go into one list, registered once.
    for (const auto& component : gameObject().components())
        if (auto* holder = dynamic_cast<NetVarsComponent*>(component.get())) holder->netVarFields(fields);
    // Comes before Initialize so that the fields are known when the server is asked, and also runs
    // for entities that already have a NetID.
    NetEntity->OrvaneVars.RegistrationClass(fields.list());
    Initialize();
}

void SceneNetEntity::Initialize() {
    if (!NetEntity || NetEntity->NetID != 0 || !OrvaneNetworkController::Holds(&NetEntity->Connection)) return;
    NetEntity->TemplateName = TemplateNameOf(gameObject().name());
    NetEntity->transform.Position = Extensions::NetworkVector3(transform().position());
    NetEntity->transform.Rotation = Extensions::NetworkQuaternion(transform().rotation());
    NetEntity->Connection.Api.NetEntity.Instantiate(NetEntity);
}

void SceneNetEntity::onDestroy() {
    if (!NetEntity) return;
    // Both handlers capture this, and the shared entity may outlive the component.
    NetEntity->OnNetStart.Unsubscribe(started_);
    NetEntity->OnNetDestroy.Unsubscribe(destroyed_);
    if (OrvaneNetworkController::Holds(&NetEntity->Connection)) NetEntity->Destroy();
}

}  // namespace netclient
