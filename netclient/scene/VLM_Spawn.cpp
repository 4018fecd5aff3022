/*
 * Subscribes to room entries in start, lets each entry begin a repeating Spawn, and unsubscribes
 * in onDestroy.
 */
#include "netclient/scene/VLM_Spawn.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/resources/ObjectCloner.h"
#include "netclient/scene/OrvaneNetworkController.h"

namespace netclient {
namespace {

constexpr float kPeriod = 5.0f;
constexpr float kSpread = 2.0f;

}  // namespace

void VLM_Spawn::start() {
    OrvaneNetworkController* controller = OrvaneNetworkController::Api.get();
    if (!controller || !controller->MainConnection) return;
    connection = controller->MainConnection.get();
    // Each entry adds one more schedule, so each runs under its own key.
    enter_ = connection->Events.OnOrvaneEnterInInstance.Subscribe([this](const InstanceInfo&) {
        // The counter makes the keys "Spawn1", "Spawn2" and so on; after two entries, two
        // schedules share the same count and max.
        invokeRepeating(
            "Spawn" + std::to_string(++entries_), [this] { Spawn(); }, kPeriod, kPeriod);
    });
}

void VLM_Spawn::onDestroy() {
    // The raw pointer doesn't keep the connection alive, so Holds is asked before it is followed.
    if (OrvaneNetworkController::Holds(connection)) connection->Events.OnOrvaneEnterInInstance.Unsubscribe(enter_);
}

void VLM_Spawn::Spawn() {
    engine::GameObject* source = test.get();
    if (count >= max || !source) return;
    engine::GameObject* made = engine::resources::ObjectCloner::clone(*source, &transform());
    if (!made) return;
    made->transform().setPosition(
        {engine::Random::range(-kSpread, kSpread), 0.0f, engine::Random::range(-kSpread, kSpread)});
    // Raised only once a copy exists, so a failed clone uses up nothing of max.
    ++count;
}

}  // namespace netclient
