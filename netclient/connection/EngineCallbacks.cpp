/*
 * Drives a connection from the host's frame loop. Incoming messages are handled first, so the
 * network frame and the entity work that follow see the state they left.
 */
#include "netclient/connection/EngineCallbacks.h"

#include "netclient/connection/OrvaneConnection.h"

namespace netclient {

void EngineCallbacks::Tick(float deltaTime) {
    onUpdate.Raise(deltaTime);

    frameTimer += deltaTime;
    // With a frameTime of 0.1 and Ticks of 0.04, the third Tick reaches 0.12 and runs the frame;
    // the extra 0.02 is lost.
    if (frameTimer > _connection.Config.frameTime) {
        // The excess is dropped: at most one network frame per Tick.
        frameTimer = 0;
        _connection.Events.OnFrameUpdate.Raise();
        _connection.Api.NetEntity.SendTransforms();
        _connection.Api.NetEntity.FrameUpdate();
    }

    _connection.Api.Transport.Statistic.Update(deltaTime);

    OrvaneApi& api = _connection.Api;
    api.EngineDelta = deltaTime;
    if (api.Instances.Current) api.lerpDelta = static_cast<float>(api.Instances.Current->FrameRate) * deltaTime;
    // Outside an instance the last factor is kept, so this fallback applies only while it is still
    // 0.
    if (api.lerpDelta == 0) api.lerpDelta = 5 * deltaTime;

    api.NetEntity.QueueWorker();

    _connection.Events.OnEngineUpdate.Raise(deltaTime);
}

void EngineCallbacks::OnSceneChange() { _connection.Paused = true; }

void EngineCallbacks::OnSceneLoaded() { _connection.Paused = false; }

}  // namespace netclient
