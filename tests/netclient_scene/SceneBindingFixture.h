#pragma once
// A scene with the scene binding's controller and instantiator on the reference room server (in process, under
// the binding's application id), a resource root holding the networked template "Door", and another game client
// on the client library.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/testing/ContentRoot.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"
#include "netclient/scene/OrvaneNetworkController.h"
#include "netclient/scene/OrvaneNetworkInstantiator.h"
#include "services/roomserver/RoomServer.h"
#include "tests/services_roomserver/Player.h"

namespace scenetest {

struct SceneBindingPeers {
    roomserver::RoomServer rooms;
    engine::testing::TempDirectory resources;
    SceneBindingPeers();
};

class SceneBindingFixture : protected SceneBindingPeers, public ::testing::Test {
protected:
    engine::testing::ContentRoot content{resources.path()};
    engine::testing::Harness h;

    SceneBindingFixture();
    ~SceneBindingFixture() override;

    // The controller and the instantiator on one object, awake.
    netclient::OrvaneNetworkController& buildController();
    // What the sample behaviours never do themselves: connect the main connection and make a room.
    void connectAndMakeRoom();
    // Another game client, connected and inside the room.
    std::unique_ptr<roomserver::testing::Player> joiningPlayer(std::int32_t id, const std::string& name);

    // Steps frames, letting real time pass, ticking the other players beside; bounded.
    bool stepUntil(const std::function<bool()>& condition,
                   std::initializer_list<roomserver::testing::Player*> others = {});

    netclient::OrvaneNetworkController* controller = nullptr;
};

}  // namespace scenetest
