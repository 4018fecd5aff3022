#pragma once
// The connection's receiver of the host's frame and scene calls. The host calls OnHostCreated once when it is
// made, OnHostStarted once before its first frame, then Tick every frame.

#include "netclient/common/Event.h"

namespace netclient {

class OrvaneConnection;

class EngineCallbacks {
public:
    using OnUpdate = Event<float /*deltaTime*/>;

    explicit EngineCallbacks(OrvaneConnection& connection) : _connection(connection) {}

    // Seconds gathered towards the next network frame.
    float frameTimer = 0;
    // Called first in every Tick with its delta time; the connection's pump is the first handler.
    OnUpdate onUpdate;

    void OnHostCreated() {}
    void OnHostStarted() {}
    // The per-frame pump and clock: the onUpdate handlers (reading the server's messages), at most one network
    // frame (OnFrameUpdate, the own entities' changes sent, every entity's transform frame) once more than
    // Config::frameTime has gathered, the statistics, the interpolation factor, the entity registry's deferred
    // work, then OnEngineUpdate.
    void Tick(float deltaTime);
    // While a scene changes, the pump reads nothing; the rest of Tick goes on.
    void OnSceneChange();
    void OnSceneLoaded();

private:
    OrvaneConnection& _connection;
};

}  // namespace netclient
