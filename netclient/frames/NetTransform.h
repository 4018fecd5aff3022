#pragma once
// The transform of a registered entity on the client: it takes the newest received record at each network frame,
// keeps the previous and the current received state with their times, extrapolates briefly when records stop,
// and gives the scene an interpolated pose between network frames in one of two modes. Main thread only.

#include <optional>

#include "netclient/frames/EntityFrameArchive.h"
#include "netclient/frames/EntityFrameData.h"
#include "netclient/frames/FrameArchive.h"
#include "netclient/frames/NetTransformBase.h"

namespace netclient {

class ClientNetEntity;

class NetTransform : public NetTransformBase {
public:
    static constexpr int kHistorySize = 10;

    // The transform of that entity, with scale (1, 1, 1); it reads the room's frame rate and the pump's values
    // through the entity's connection.
    explicit NetTransform(ClientNetEntity& entity);
    NetTransform(const NetTransform&) = delete;
    NetTransform& operator=(const NetTransform&) = delete;

    // The newest record received since the last network frame.
    std::optional<NetEntities::EntityFrameData> Candidate;
    OrvaneVector3 InterpolatePosition;
    OrvaneVector3 InterpolateScale;
    OrvaneQuaternion InterpolateRotation;
    // The received states, newest at index 0.
    FrameArchive FramesHistory{kHistorySize};
    // Allows extrapolation when records stop coming.
    bool UseExtrapolation = true;

    // Once per network frame: advances the clock by the pump's last engine delta, then takes the Candidate (or
    // extrapolates one step). Outside a room there is no frame rate, and it does nothing.
    void StartFrame();
    // At registration: both states and the whole history become the current pose, at time 0.
    void FirstLoad();
    // Each engine frame: moves a progress by the pump's lerpDelta towards 1 and shows the pose at that share from
    // the previous to the current state. A previous position, rotation or scale at zero is not interpolated.
    void InterpolateSoft();
    // Each engine frame: the shown position approaches the current state by the share lerpDelta of the way; the
    // rotation and scale show that share from the previous to the current state.
    void InterpolateEndPoint();

private:
    void takeCandidate(const NetEntities::EntityFrameData& record);
    void extrapolate(float frameRate);

    float _delta = 0;
    ClientNetEntity& _entity;
    EntityFrameArchive _lastFrame;
    EntityFrameArchive _currentFrame;
    float _timeLife = 0;
    float _lastFrameTime = 0;
};

}  // namespace netclient
