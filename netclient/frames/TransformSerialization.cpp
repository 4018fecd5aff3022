/*
 * Tracks seven pose components and moves them through a bit buffer as a mask followed by floats. A
 * sender sets local values, lets PreMath queue the changed ones and then calls Serrialize; a
 * receiver reads the id itself and calls Deserialize. Both directions share one mask, so a queued
 * record should be written before the same object reads another.
 */
#include "netclient/frames/TransformSerialization.h"

#include <cmath>

namespace netclient {
namespace {

// The sum of the seven component flags, 1 + 2 + 4 + 8 + 16 + 32 + 64; the Scale bit, 128, has no
// component here.
constexpr TransformDataType kFullMask = static_cast<TransformDataType>(127);

}  // namespace

// Relies on components_ having the same order as the enum's bits: index 3 gives 8, which is
// RotationX. Reordering either one breaks the mapping.
TransformDataType TransformSerialization::flagOf(int component) {
    return static_cast<TransformDataType>(1u << component);
}

void TransformSerialization::SetPosition(const OrvaneVector3& position) {
    components_[0].local = position.X;
    components_[1].local = position.Y;
    components_[2].local = position.Z;
}

void TransformSerialization::SetRotation(const OrvaneQuaternion& rotation) {
    components_[3].local = rotation.X;
    components_[4].local = rotation.Y;
    components_[5].local = rotation.Z;
    components_[6].local = rotation.W;
}

// The last sent values are not touched, so the next PreMath can still queue this pose.
void TransformSerialization::FullSetPosition(const OrvaneVector3& position) {
    SetPosition(position);
    for (int i = 0; i < kPosition; ++i) components_[i].remote = components_[i].local;
}

void TransformSerialization::FullSetRotation(const OrvaneQuaternion& rotation) {
    SetRotation(rotation);
    for (int i = kPosition; i < kPosition + kRotation; ++i) components_[i].remote = components_[i].local;
}

OrvaneVector3 TransformSerialization::ApplyVector3() const {
    return {components_[0].local, components_[1].local, components_[2].local};
}

OrvaneQuaternion TransformSerialization::ApplyQuaternion() const {
    return {components_[3].local, components_[4].local, components_[5].local, components_[6].local};
}

OrvaneVector3 TransformSerialization::RemoteVector3() const {
    return {components_[0].remote, components_[1].remote, components_[2].remote};
}

OrvaneQuaternion TransformSerialization::RemoteQuaternion() const {
    return {components_[3].remote, components_[4].remote, components_[5].remote, components_[6].remote};
}

// Changed values are packed without gaps: if just position Y and rotation W moved, the mask is 2 +
// 64 = 66 and each queue holds one float. Values within the threshold keep their old last sent
// value, so small steps add up.
bool TransformSerialization::PreMath() {
    _dataType = TransformDataType::None;
    _length = 0;
    _lengthRotation = 0;
    for (int i = 0; i < kPosition + kRotation; ++i) {
        Component& component = components_[i];
        if (!(std::fabs(component.local - component.lastSent) > _threshold)) continue;
        _dataType |= flagOf(i);
        if (i < kPosition) {
            _buffer[_length++] = component.local;
        } else {
            _bufferRotation[_lengthRotation++] = component.local;
        }
        component.lastSent = component.local;
    }
    return _length + _lengthRotation > 0;
}

// The queues stay in place, so a second call before the next PreMath writes the same record again.
void TransformSerialization::Serrialize(BitOrvane& buffer) const {
    if (_length + _lengthRotation == 0) return;
    buffer.WriteValue(NetId);
    buffer.WriteValue(static_cast<std::uint8_t>(_dataType));
    for (int i = 0; i < _length; ++i) buffer.WriteValue(_buffer[i]);
    for (int i = 0; i < _lengthRotation; ++i) buffer.WriteValue(_bufferRotation[i]);
}

void TransformSerialization::FullSerialize(BitOrvane& buffer) {
    _dataType = kFullMask;
    buffer.WriteValue(NetId);
    buffer.WriteValue(static_cast<std::uint8_t>(_dataType));
    for (const Component& component : components_) buffer.WriteValue(component.local);
}

// Must come after PreMath, which would empty the queues again. The last sent values do not change
// here.
void TransformSerialization::MarkFullUpdate() {
    _dataType = kFullMask;
    _length = kPosition;
    _lengthRotation = kRotation;
    for (int i = 0; i < kPosition; ++i) _buffer[i] = components_[i].local;
    for (int i = 0; i < kRotation; ++i) _bufferRotation[i] = components_[kPosition + i].local;
}

void TransformSerialization::Deserialize(BitOrvane& buffer) {
    _dataType = static_cast<TransformDataType>(buffer.ReadByte());
    UnpackingPosition(buffer);
    UnpackingRotation(buffer);
}

void TransformSerialization::UnpackingPosition(BitOrvane& buffer) { unpack(buffer, 0, kPosition); }

void TransformSerialization::UnpackingRotation(BitOrvane& buffer) { unpack(buffer, kPosition, kRotation); }

// The floats carry no index, so they must be read in bit order, position before rotation: mask 9
// (1 + 8) takes position X, then rotation X.
void TransformSerialization::unpack(BitOrvane& buffer, int first, int count) {
    for (int i = first; i < first + count; ++i) {
        if (hasFlag(_dataType, flagOf(i))) components_[i].local = buffer.ReadFloat();
    }
    // Runs once the whole group is read, so a read that throws leaves the group's remote values as
    // they were. Components without a flag copy their present local value.
    for (int i = first; i < first + count; ++i) components_[i].remote = components_[i].local;
}

}  // namespace netclient
