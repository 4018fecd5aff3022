#pragma once
// Makes its object a networked entity of the controller's main connection: the entity starts with the object,
// is asked of the server from the object's name and pose unless the server made it, registers the synchronised
// fields of the object's components, ends the object when the server destroys it, and is destroyed on the server
// with the object when it is the client's own.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "netclient/entities/ClientNetEntity.h"
#include "netclient/messages/Bytes.h"

namespace netclient {

class SceneNetEntity : public engine::Behaviour {
public:
    std::shared_ptr<ClientNetEntity> NetEntity;  // null without a controller
    Bytes Data;
    float InitTime = 0.0f;  // engine time when the entity started

    ENGINE_REFLECT(SceneNetEntity)

    // Makes the entity on OrvaneNetworkController::Api's main connection; without a controller it logs an error
    // and the object stays a plain one.
    void awake() override;
    // Registers the components' synchronised fields, then Initialize.
    void start() override;
    // Only for an entity without a NetID: template name, pose, and the server's instantiation without data.
    void Initialize();
    void onDestroy() override;

    // An object's name up to its first space or opening parenthesis: "Crate (1)" and "Crate(Clone)" give "Crate".
    static std::string TemplateNameOf(std::string_view objectName);

private:
    Event<>::Subscription started_ = 0;
    Event<>::Subscription destroyed_ = 0;
};

}  // namespace netclient
