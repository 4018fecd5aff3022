/*
 * Sends and receives one entity's position and rotation as a mask plus the changed floats. On the
 * sending side the setters fill the local values, PreMath or MarkFullUpdate turns them into a mask
 * and two queues, and Serrialize writes these out without changing them. On the receiving side
 * Deserialize replaces the mask and overwrites the local and remote values. Both directions share
 * the one mask, so Serrialize has to follow its PreMath or MarkFullUpdate before another call
 * changes the mask.
 */
#include "netclient/frames/TransformSerialization.h"

#include <cmath>

namespace netclient {
namespace {

// Bits 0 to 6 set, one for each of the seven components.
constexpr TransformDataType kFullMask = static_cast<TransformDataType>(127);

}  // namespace

// The bit number is the index in _components: position X is 1, rotation X is 8, rotation W is 64.
// Reordering that array would change the wire format.
TransformDataType TransformSerialization::flagOf(int component) {
    return static_cast<TransformDataType>(1u << component);
}

void TransformSerialization::SetPosition(const OrvaneVector3& position) {
    _components[0].local = position.X;
    _components[1].local = position.Y;
    _components[2].local = position.Z;
}

void TransformSerialization::SetRotation(const OrvaneQuaternion& rotation) {
    _components[3].local = rotation.X;
    _components[4].local = rotation.Y;
    _components[5].local = rotation.Z;
    _components[6].local = rotation.W;
}

// lastSent stays as it was, so the next PreMath can still queue these values.
void TransformSerialization::FullSetPosition(const OrvaneVector3& position) {
    SetPosition(position);
    for (int i = 0; i < kPosition; ++i) _components[i].remote = _components[i].local;
}

void TransformSerialization::FullSetRotation(const OrvaneQuaternion& rotation) {
    SetRotation(rotation);
    for (int i = kPosition; i < kPosition + kRotation; ++i) _components[i].remote = _components[i].local;
}

OrvaneVector3 TransformSerialization::ApplyVector3() const {
    return {_components[0].local, _components[1].local, _components[2].local};
}

OrvaneQuaternion TransformSerialization::ApplyQuaternion() const {
    return {_components[3].local, _components[4].local, _components[5].local, _components[6].local};
}

OrvaneVector3 TransformSerialization::RemoteVector3() const {
    return {_components[0].remote, _components[1].remote, _components[2].remote};
}

OrvaneQuaternion TransformSerialization::RemoteQuaternion() const {
    return {_components[3].remote, _components[4].remote, _components[5].remote, _components[6].remote};
}

bool TransformSerialization::PreMath() {
    _dataType = TransformDataType::None;
    _length = 0;
    _lengthRotation = 0;
    for (int i = 0; i < kPosition + kRotation; ++i) {
        Component& component = _components[i];
        // Slow drift adds up, because lastSent moves only when a value is queued: steps of 0.0004
        // are queued on the third call, at 0.0012. The negated test also skips a NaN difference.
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

void TransformSerialization::Serrialize(BitOrvane& buffer) const {
    if (_length + _lengthRotation == 0) return;
    buffer.WriteValue(NetId);
    buffer.WriteValue(static_cast<std::uint8_t>(_dataType));
    // The queues were filled in ascending index order, which is the order in which unpack tests
    // the flags. If only position X and rotation W changed, the mask is 1 + 64 = 65 and two floats
    // follow.
    for (int i = 0; i < _length; ++i) buffer.WriteValue(_buffer[i]);
    for (int i = 0; i < _lengthRotation; ++i) buffer.WriteValue(_bufferRotation[i]);
}

void TransformSerialization::FullSerialize(BitOrvane& buffer) {
    _dataType = kFullMask;
    buffer.WriteValue(NetId);
    buffer.WriteValue(static_cast<std::uint8_t>(_dataType));
    for (const Component& component : _components) buffer.WriteValue(component.local);
}

// Call this after PreMath, which would clear the queues again.
void TransformSerialization::MarkFullUpdate() {
    _dataType = kFullMask;
    _length = kPosition;
    _lengthRotation = kRotation;
    for (int i = 0; i < kPosition; ++i) _buffer[i] = _components[i].local;
    for (int i = 0; i < kRotation; ++i) _bufferRotation[i] = _components[kPosition + i].local;
}

void TransformSerialization::Deserialize(BitOrvane& buffer) {
    _dataType = static_cast<TransformDataType>(buffer.ReadByte());
    UnpackingPosition(buffer);
    UnpackingRotation(buffer);
}

void TransformSerialization::UnpackingPosition(BitOrvane& buffer) { unpack(buffer, 0, kPosition); }

void TransformSerialization::UnpackingRotation(BitOrvane& buffer) { unpack(buffer, kPosition, kRotation); }

void TransformSerialization::unpack(BitOrvane& buffer, int first, int count) {
    for (int i = first; i < first + count; ++i) {
        // A component without its flag has no float in the buffer and keeps its local value.
        if (hasFlag(_dataType, flagOf(i))) _components[i].local = buffer.ReadFloat();
    }
    // Runs only once the whole range has been read, so a read that throws leaves this range's
    // remote values untouched.
    for (int i = first; i < first + count; ++i) _components[i].remote = _components[i].local;
}

}  // namespace netclient
