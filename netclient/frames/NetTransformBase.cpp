/*
 * Turns an entity's pose into a sparse record and merges such records back. CheckHasChanged
 * compares the pose with the last sent values and fills the one stored record, and GetFrameData
 * then stamps the id on it for sending. On the receiving side the Resolve methods combine a record
 * with the current pose, and ReadChanges stores the result. Each check rebuilds the record, so its
 * content must be used before the next one.
 */
#include "netclient/frames/NetTransformBase.h"

#include <cmath>
#include <limits>

namespace netclient {
namespace {

using NetEntities::EntityFrameData;

constexpr float kScaleTolerance = 0.001f;

float pick(const EntityFrameData& data, TransformDataType flag, float EntityFrameData::*field, float current) {
    return hasFlag(data.Code, flag) ? data.*field : current;
}

}  // namespace

// The last sent value moves only together with a flag, so slow drift adds up: at 0.0004 per check
// and a tolerance of 0.001, the third check sees 0.0012 and sends.
void NetTransformBase::checkComponent(bool full, float value, float& lastSent, float& field, TransformDataType flag,
                                      float tolerance) {
    // The negated comparison treats a NaN difference as no change; a full send skips the test.
    if (!full && !(std::fabs(value - lastSent) > tolerance)) return;
    _entityFrame.Code |= flag;
    field = value;
    lastSent = value;
    ++_count;
}

bool NetTransformBase::CheckHasChanged() {
    _count = 0;
    _entityFrame.Clear();
    // With a rate of 30 and no ForceSend, 31 sending checks raise the counter to 31 and the next
    // check is full. That one restarts at 0 and counts itself, so 30 partial sends lie between
    // later full ones.
    const bool full = FullUpdateRate < _currentUpdateRate;
    if (full) _currentUpdateRate = 0;

    EntityFrameData& record = _entityFrame;
    if (SendPosition) {
        checkComponent(full, Position.X, _lastPosition.X, record.PositionX, TransformDataType::PositionX,
                       POSITION_TOLERANCE);
        checkComponent(full, Position.Y, _lastPosition.Y, record.PositionY, TransformDataType::PositionY,
                       POSITION_TOLERANCE);
        checkComponent(full, Position.Z, _lastPosition.Z, record.PositionZ, TransformDataType::PositionZ,
                       POSITION_TOLERANCE);
    }
    if (SendRotation) {
        checkComponent(full, Rotation.X, _lastRotation.X, record.RotationX, TransformDataType::RotationX,
                       ROTATION_TOLERANCE);
        checkComponent(full, Rotation.Y, _lastRotation.Y, record.RotationY, TransformDataType::RotationY,
                       ROTATION_TOLERANCE);
        checkComponent(full, Rotation.Z, _lastRotation.Z, record.RotationZ, TransformDataType::RotationZ,
                       ROTATION_TOLERANCE);
        checkComponent(full, Rotation.W, _lastRotation.W, record.RotationW, TransformDataType::RotationW,
                       ROTATION_TOLERANCE);
    }
    // The comparison is strict, so a difference equal to the tolerance already counts as a change.
    // One flag covers the three components, so they travel together and add one to the count.
    if (SendScale && (full || !Scale.ToleranceEquals(_lastScale, kScaleTolerance))) {
        record.Code |= TransformDataType::Scale;
        record.ScaleX = Scale.X;
        record.ScaleY = Scale.Y;
        record.ScaleZ = Scale.Z;
        _lastScale = Scale;
        ++_count;
    }
    // Checks that send nothing do not advance the rhythm.
    if (_count > 0) ++_currentUpdateRate;
    return HasChanged();
}

NetEntities::EntityFrameData& NetTransformBase::GetFrameData(std::int32_t netID) {
    _entityFrame.NetId = netID;
    return _entityFrame;
}

// The next check resets the counter to 0 before adding to it, so this maximum does not overflow.
void NetTransformBase::ForceSend() { _currentUpdateRate = std::numeric_limits<std::int32_t>::max(); }

// The last sent values stay untouched, so a later CheckHasChanged can report received movement as
// a change.
void NetTransformBase::ReadChanges(const EntityFrameData& data) {
    Position = ResolvePosition(data).second;
    Rotation = ResolveRotation(data).second;
    Scale = ResolveScale(data).second;
}

// Mask 5 (1 + 4) takes X and Z from the record and keeps the current Y. Without a position flag
// the result is false and the current position.
std::pair<bool, OrvaneVector3> NetTransformBase::ResolvePosition(const EntityFrameData& data) const {
    using T = TransformDataType;
    const bool any =
        hasFlag(data.Code, T::PositionX) || hasFlag(data.Code, T::PositionY) || hasFlag(data.Code, T::PositionZ);
    return {any,
            {pick(data, T::PositionX, &EntityFrameData::PositionX, Position.X),
             pick(data, T::PositionY, &EntityFrameData::PositionY, Position.Y),
             pick(data, T::PositionZ, &EntityFrameData::PositionZ, Position.Z)}};
}

std::pair<bool, OrvaneQuaternion> NetTransformBase::ResolveRotation(const EntityFrameData& data) const {
    using T = TransformDataType;
    const bool any = hasFlag(data.Code, T::RotationX) || hasFlag(data.Code, T::RotationY) ||
                     hasFlag(data.Code, T::RotationZ) || hasFlag(data.Code, T::RotationW);
    return {any,
            {pick(data, T::RotationX, &EntityFrameData::RotationX, Rotation.X),
             pick(data, T::RotationY, &EntityFrameData::RotationY, Rotation.Y),
             pick(data, T::RotationZ, &EntityFrameData::RotationZ, Rotation.Z),
             pick(data, T::RotationW, &EntityFrameData::RotationW, Rotation.W)}};
}

std::pair<bool, OrvaneVector3> NetTransformBase::ResolveScale(const EntityFrameData& data) const {
    if (!hasFlag(data.Code, TransformDataType::Scale)) return {false, Scale};
    return {true, {data.ScaleX, data.ScaleY, data.ScaleZ}};
}

}  // namespace netclient
