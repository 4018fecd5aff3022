#pragma once
// The one owner of the scene binding's connections in a process: the main connection and the slave "test", both
// made from one shared Config, driven every frame and paused between a scene change and the loaded scene. It keeps
// its object across scene loads; a second controller destroys its own object. It never connects: the scenes'
// behaviours or the host do.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "netclient/connection/Config.h"
#include "netclient/connection/OrvaneConnection.h"

namespace netclient {

class OrvaneNetworkController : public engine::Behaviour {
public:
    static constexpr const char* kAppName = "TessmoorServer";
    static constexpr int kFrameRate = 25;
    static constexpr const char* kSlaveName = "test";

    // The controller of the process; absent before the first wakes and once it is destroyed.
    static engine::Ref<OrvaneNetworkController> Api;

    std::string ServerIP = "127.0.0.1";
    std::int32_t ServerPort = 30200;
    ::netclient::Config Config;
    bool DrawLabels = true;
    std::unique_ptr<OrvaneConnection> MainConnection;
    std::map<std::string, std::unique_ptr<OrvaneConnection>> SlaveConnections;

    ENGINE_REFLECT(OrvaneNetworkController, ServerIP, ServerPort, DrawLabels)

    // Whether the connection is one of the living controller's; components check it before they let go of a
    // connection, which may have ended with the controller first.
    static bool Holds(const OrvaneConnection* connection);

    void awake() override;
    // Host start of the main connection, then of each slave; listens to the scene changes.
    void start() override;
    void update() override;
    void onApplicationQuit() override;
    void onDestroy() override;

private:
    void disconnectAll();
    template <class Call>
    void eachConnection(Call call);

    bool owner_ = false;
    engine::Event<const std::string&, const std::string&>::Handle sceneChanged_ = 0;
    engine::Event<const std::string&>::Handle sceneLoaded_ = 0;
};

}  // namespace netclient
