/*
 * Creates the connections, passes engine events on to them and disconnects them at the end.
 * awake() decides which controller owns the process: it sets owner_ and Api, and the other
 * callbacks do nothing without owner_. From then on start, scene changes, ticks and disconnects
 * reach every connection through eachConnection(). Other components borrow raw pointers to these
 * connections and ask Holds() whether they are still valid.
 */
#include "netclient/scene/OrvaneNetworkController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "netclient/enet/EnetClientPeer.h"

namespace netclient {

engine::Ref<OrvaneNetworkController> OrvaneNetworkController::Api;

// Visits the main connection first, then the slaves in the order of their names, as the map sorts
// them.
template <class Call>
void OrvaneNetworkController::eachConnection(Call call) {
    if (MainConnection) call(*MainConnection);
    for (auto& [name, slave] : SlaveConnections) call(*slave);
}

// Compares addresses and never follows the pointer, so it can be asked about a connection that has
// already been destroyed. A null pointer or an absent controller gives false.
bool OrvaneNetworkController::Holds(const OrvaneConnection* connection) {
    const OrvaneNetworkController* controller = Api.get();
    if (!controller || !connection) return false;
    if (controller->MainConnection.get() == connection) return true;
    for (const auto& [name, slave] : controller->SlaveConnections)
        if (slave.get() == connection) return true;
    return false;
}

void OrvaneNetworkController::awake() {
    // The duplicate leaves with owner_ still false, so its onDestroy() doesn't disconnect or
    // unsubscribe anything.
    if (Api) {
        runtime().destroy(&gameObject());
        return;
    }
    owner_ = true;
    Api = this;
    // The inspector's values must be in Config before the connections below are made from it.
    Config.ServerIp = ServerIP;
    Config.ServerPort = ServerPort;
    Config.AppName = kAppName;
    Config.SetFrameRate(kFrameRate);
    MainConnection = std::make_unique<OrvaneConnection>(Config, enet::EnetClientPeer::Factory());
    // The slave shares the Config object itself: a change through one connection is seen by both.
    auto slave = std::make_unique<OrvaneConnection>(Config, enet::EnetClientPeer::Factory());
    slave->EngineCalls.OnHostCreated();
    SlaveConnections[kSlaveName] = std::move(slave);
    MainConnection->EngineCalls.OnHostCreated();
    // The root is kept rather than this object, so the controller may sit on a child.
    runtime().scenes().keepAcrossLoads(transform().root().gameObject());
}

void OrvaneNetworkController::start() {
    if (!owner_) return;
    eachConnection([](OrvaneConnection& connection) { connection.EngineCalls.OnHostStarted(); });
    engine::SceneManager& scenes = runtime().scenes();
    sceneChanged_ = scenes.activeSceneChanged.subscribe([this](const std::string&, const std::string&) {
        eachConnection([](OrvaneConnection& connection) { connection.EngineCalls.OnSceneChange(); });
    });
    sceneLoaded_ = scenes.sceneLoaded.subscribe([this](const std::string&) {
        eachConnection([](OrvaneConnection& connection) { connection.EngineCalls.OnSceneLoaded(); });
    });
}

void OrvaneNetworkController::update() {
    if (!owner_) return;
    const float deltaTime = engine::Time::deltaTime();
    eachConnection([deltaTime](OrvaneConnection& connection) { connection.EngineCalls.Tick(deltaTime); });
}

void OrvaneNetworkController::disconnectAll() {
    eachConnection([](OrvaneConnection& connection) { connection.Disconnect(); });
}

void OrvaneNetworkController::onApplicationQuit() {
    if (owner_) disconnectAll();
}

// The scene handlers capture this, so they must be removed before the controller is gone.
void OrvaneNetworkController::onDestroy() {
    if (!owner_) return;
    disconnectAll();
    engine::SceneManager& scenes = runtime().scenes();
    scenes.activeSceneChanged.unsubscribe(sceneChanged_);
    scenes.sceneLoaded.unsubscribe(sceneLoaded_);
}

}  // namespace netclient
