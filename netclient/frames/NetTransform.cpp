#include "netclient/frames/NetTransform.h"

#include <algorithm>

#include "netclient/connection/OrvaneConnection.h"
#include "netclient/entities/ClientNetEntity.h"

namespace netclient {
namespace {

bool isOrigin(const OrvaneVector3& v) { return v == OrvaneVector3{}; }

}  // namespace

NetTransform::NetTransform(ClientNetEntity& entity) : _entity(entity) { Scale = {1, 1, 1}; }

void NetTransform::StartFrame() {
    const OrvaneApi& api = _entity.Connection.Api;
    if (!api.Instances.Current) return;
    const float frameRate = api.Instances.Current->FrameRate;
    // The pump sets EngineDelta after the network frame, so this is the previous engine frame's delta: the clock
    // advances by one engine frame per network frame.
    _timeLife += api.EngineDelta;
    if (Candidate) {
        takeCandidate(*Candidate);
        Candidate.reset();
        return;
    }
    extrapolate(frameRate);
}

void NetTransform::takeCandidate(const NetEntities::EntityFrameData& record) {
    _lastFrameTime = _timeLife;
    Position = ResolvePosition(record).second;
    Rotation = ResolveRotation(record).second;
    Scale = ResolveScale(record).second;
    _lastFrame = _currentFrame;
    _currentFrame = {Position, Rotation, Scale, _timeLife};
    FramesHistory.Push(_currentFrame);
    _delta = 0;
}

void NetTransform::extrapolate(float frameRate) {
    // A room without a frame rate has an endless frame period, so nothing is overdue.
    if (frameRate <= 0) return;
    const float period = 1 / frameRate;
    if (!(_timeLife - _lastFrameTime > period) || !UseExtrapolation ||
        !(_lastFrameTime - _lastFrame.Time <= 2 * period))
        return;
    const OrvaneVector3 step = _currentFrame.Position - _lastFrame.Position;
    _lastFrame = _currentFrame;
    _currentFrame.Position = _currentFrame.Position + step;
    // Time 0 makes the previous-state test fail after at most one more step.
    _currentFrame.Time = 0;
}

void NetTransform::FirstLoad() {
    _lastFrame = {Position, Rotation, Scale, 0};
    _currentFrame = _lastFrame;
    for (int i = 0; i < FramesHistory.Size(); ++i) FramesHistory.Push(_currentFrame);
}

void NetTransform::InterpolateSoft() {
    _delta = std::min(_delta + _entity.Connection.Api.lerpDelta, 1.0f);
    if (!isOrigin(_lastFrame.Position))
        InterpolatePosition = OrvaneVector3::Lerp(_lastFrame.Position, _currentFrame.Position, _delta);
    if (!_lastFrame.Rotation.IsZero())
        InterpolateRotation = OrvaneQuaternion::Lerp(_lastFrame.Rotation, _currentFrame.Rotation, _delta);
    if (!isOrigin(_lastFrame.Scale))
        InterpolateScale = OrvaneVector3::Lerp(_lastFrame.Scale, _currentFrame.Scale, _delta);
}

void NetTransform::InterpolateEndPoint() {
    const float share = _entity.Connection.Api.lerpDelta;
    if (!isOrigin(_currentFrame.Position))
        InterpolatePosition = InterpolatePosition + (_currentFrame.Position - InterpolatePosition) * share;
    // From the previous state, not from the shown one: between two records it holds one fixed blend.
    if (!_currentFrame.Rotation.IsZero())
        InterpolateRotation = OrvaneQuaternion::Lerp(_lastFrame.Rotation, _currentFrame.Rotation, share);
    if (!isOrigin(_currentFrame.Scale))
        InterpolateScale = OrvaneVector3::Lerp(_lastFrame.Scale, _currentFrame.Scale, share);
}

}  // namespace netclient
