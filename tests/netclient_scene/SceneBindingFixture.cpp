/*
 * Runs a room server, an engine scene and further game clients together in one test process. A
 * test usually builds the controller, connects it and makes a room, then lets other players join;
 * each stage needs the one before. Waiting goes through stepUntil, which advances the scene and
 * the listed players while the server works in real time.
 */
#include "SceneBindingFixture.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "netclient/bits/BitOrvane.h"
#include "netclient/scene/SceneBindingTypes.h"

namespace scenetest {
namespace {

roomserver::RoomServerConfig bindingServer() {
    roomserver::RoomServerConfig config;
    config.appIdentifier = netclient::OrvaneNetworkController::kAppName;
    config.frameRate = 25;
    return config;
}

// The temporary stream is closed at the end of the statement, so the file is complete when the
// call returns.
void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

}  // namespace

// This base class is constructed before the fixture's own members, so the template files are on
// disk before the content root and the harness exist. A failed start throws, because a constructor
// cannot use ASSERT.
SceneBindingPeers::SceneBindingPeers() : rooms(bindingServer()) {
    if (!rooms.start()) throw std::runtime_error("room server did not start");
    write(resources.path() / "Door.json",
          R"({"name": "Door", "components": [{"type": "SceneNetEntity"},)"
          R"( {"type": "NetEntityTransform", "fields": {"Interpolation": "EndPont"}}]})");
    write(resources.path() / "Lamp.json", R"({"name": "Lamp"})");
}

// The templates name their components by string, so the types are registered before any test body
// can load one.
SceneBindingFixture::SceneBindingFixture() { netclient::registerSceneBindingTypes(); }

// The controller is destroyed and a frame stepped while the harness and the server still exist;
// members and base classes go only after this body.
SceneBindingFixture::~SceneBindingFixture() {
    if (controller) h.runtime().destroy(&controller->gameObject());
    h.step();
}

netclient::OrvaneNetworkController& SceneBindingFixture::buildController() {
    engine::GameObject& object = h.createObject("Network");
    // The object stays inactive until the port and both components are in place, so nothing wakes
    // up with a half-finished setup.
    object.setActive(false);
    auto& made = object.addComponent<netclient::OrvaneNetworkController>();
    made.ServerPort = rooms.port();
    object.addComponent<netclient::OrvaneNetworkInstantiator>();
    object.setActive(true);
    controller = &made;
    h.step();
    return made;
}

void SceneBindingFixture::connectAndMakeRoom() {
    netclient::OrvaneConnection& main = *controller->MainConnection;
    netclient::BitOrvane hail;
    hail.WriteValue(std::int32_t{1});
    hail.WriteValue(std::string_view("Scene"));
    main.Connect(hail);
    // The room is requested only once the connection stands, and the function returns only once
    // the controller is inside it.
    ASSERT_TRUE(stepUntil([&] { return main.Api.Transport.IsConnected; }));
    main.Api.Instances.Create("Lobby", 8, 0, std::nullopt, true);
    ASSERT_TRUE(stepUntil([&] { return main.Api.Instances.Current.has_value(); }));
}

// Call connectAndMakeRoom first: the room to enter is read from the controller's current instance,
// which is empty until then.
std::unique_ptr<roomserver::testing::Player> SceneBindingFixture::joiningPlayer(std::int32_t id,
                                                                                const std::string& name) {
    auto player = std::make_unique<roomserver::testing::Player>(rooms.port(),
                                                                netclient::OrvaneNetworkController::kAppName, id, name);
    EXPECT_TRUE(player->connectAndWait());
    player->api().Instances.EnterToInstance(controller->MainConnection->Api.Instances.Current->Id, std::nullopt,
                                            std::nullopt);
    // The player is passed along so that its connection is ticked too; otherwise it would not
    // process the answer to its request.
    EXPECT_TRUE(stepUntil([&] { return player->api().Instances.Current.has_value(); }, {player.get()}));
    return player;
}

// The condition is tested before any step, so one that already holds costs no frame. After 15
// seconds of real time the result is false, and the caller has to check it.
bool SceneBindingFixture::stepUntil(const std::function<bool()>& condition,
                                    std::initializer_list<roomserver::testing::Player*> others) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        h.step();
        // Other players advance a fixed sixtieth of a second per round, however long the round
        // really took.
        for (roomserver::testing::Player* other : others) other->connection().EngineCalls.Tick(1.0f / 60.0f);
    }
    return true;
}

}  // namespace scenetest
