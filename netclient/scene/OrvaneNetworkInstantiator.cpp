/*
 * Turns networked entities announced by the main connection into scene objects made from
 * templates. Enabling subscribes to the connection's events and indexes the usable templates by
 * object name. When an entity arrives, its TemplateName selects the template, the object is made
 * at the entity's pose, and the entity of the new object's SceneNetEntity is returned to the
 * event. A null result means that no object with an entity was made.
 */
#include "netclient/scene/OrvaneNetworkInstantiator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "netclient/scene/Extensions.h"
#include "netclient/scene/OrvaneNetworkController.h"
#include "netclient/scene/SceneNetEntity.h"

namespace netclient {
namespace {

// Accepts only templates of exactly one object that carries a SceneNetEntity; a component whose
// type is null is passed over.
bool carriesSceneNetEntity(const engine::resources::ObjectTemplate& source) {
    if (source.objects().size() != 1) return false;
    const auto& components = source.objects().front().components;
    return std::any_of(components.begin(), components.end(), [](const engine::resources::TemplateComponent& c) {
        return c.type && c.type->name == "SceneNetEntity";
    });
}

}  // namespace

void OrvaneNetworkInstantiator::onEnable() {
    OrvaneNetworkController* controller = OrvaneNetworkController::Api.get();
    // The controller must have woken before this is enabled, since its awake() sets Api and makes
    // the connection.
    if (!controller || !controller->MainConnection) {
        engine::Log::error("OrvaneNetworkInstantiator needs an OrvaneNetworkController");
        return;
    }
    connection = controller->MainConnection.get();
    instantiate_ = connection->Events.OnOrvaneNetEntityInstantiate.Subscribe(
        [this](const std::shared_ptr<ClientNetEntity>& entity) { return OnOrvaneNetEntityInstantiate(entity); });
    enter_ = connection->Events.OnOrvaneEnterInInstance.Subscribe(
        [this](const InstanceInfo& instance) { OnOrvaneEnterInInstance(instance); });
    loadTemplates();
}

void OrvaneNetworkInstantiator::loadTemplates() {
    // Starting from empty lets a repeated enable rebuild the index without warning about its own
    // earlier entries.
    templates.clear();
    for (const std::string& name : engine::resources::Resources::list("", ".json")) {
        const engine::resources::ObjectTemplate* source = engine::resources::Templates::load(name);
        if (!source || !carriesSceneNetEntity(*source)) continue;
        const std::string& objectName = source->objects().front().name;
        // emplace() leaves an existing entry alone, so of two templates with one object name the
        // first listed wins. The key is the name of the object inside the template, not the
        // resource name.
        if (!templates.emplace(objectName, source).second)
            engine::Log::warning("a second networked template is named '" + objectName + "'; the first is kept");
    }
}

void OrvaneNetworkInstantiator::onDisable() {
    // Holds() is also false for null, which covers an enable that found no controller and
    // subscribed to nothing.
    if (!OrvaneNetworkController::Holds(connection)) return;
    connection->Events.OnOrvaneNetEntityInstantiate.Unsubscribe(instantiate_);
    connection->Events.OnOrvaneEnterInInstance.Unsubscribe(enter_);
    connection = nullptr;
}

void OrvaneNetworkInstantiator::OnOrvaneEnterInInstance(const InstanceInfo& instance) {
    engine::Log::info("Instance " + instance.Name.value_or(""));
}

std::shared_ptr<ClientNetEntity> OrvaneNetworkInstantiator::OnOrvaneNetEntityInstantiate(
    const std::shared_ptr<ClientNetEntity>& entity) {
    const std::string name = entity->TemplateName.value_or("");
    // An absent and an empty template name are treated alike, and neither logs a warning.
    if (name.empty()) return nullptr;
    const auto found = templates.find(name);
    if (found == templates.end()) {
        engine::Log::warning("no networked template is named '" + name + "'");
        return nullptr;
    }
    engine::GameObject* made =
        engine::resources::Templates::instantiate(*found->second, Extensions::Vector3(entity->transform.Position),
                                                  Extensions::Quaternion(entity->transform.Rotation).normalized());
    SceneNetEntity* scene = made ? made->getComponent<SceneNetEntity>() : nullptr;
    // The new object's component must have its entity by the time instantiate() returns, otherwise
    // the object stays in the scene but null is reported.
    if (!scene || !scene->NetEntity) return nullptr;
    // The returned entity is the one belonging to the new object, not the one passed in, so the
    // announced position is copied across to it.
    scene->NetEntity->transform.Position = entity->transform.Position;
    return scene->NetEntity;
}

}  // namespace netclient
