#pragma once
// A bit-packed codec for an entity's position and rotation with the change mask of TransformDataType: the writer
// queues the components that moved by more than 0.001 since they were last sent and writes the id, the mask and
// those floats back to back; the reader takes the mask and one float per flag. Scale is not part of it.

#include <array>
#include <cstdint>

#include "netclient/bits/BitOrvane.h"
#include "netclient/frames/TransformDataType.h"
#include "netclient/math/OrvaneQuaternion.h"
#include "netclient/math/OrvaneVector3.h"

namespace netclient {

class TransformSerialization {
public:
    explicit TransformSerialization(std::int32_t netId) : NetId(netId) {}

    std::int32_t NetId = 0;

    // The local values, which the next PreMath compares with the last sent ones.
    void SetPosition(const OrvaneVector3& position);
    void SetRotation(const OrvaneQuaternion& rotation);
    // Local and remote values at once.
    void FullSetPosition(const OrvaneVector3& position);
    void FullSetRotation(const OrvaneQuaternion& rotation);
    OrvaneVector3 ApplyVector3() const;
    OrvaneQuaternion ApplyQuaternion() const;
    OrvaneVector3 RemoteVector3() const;
    OrvaneQuaternion RemoteQuaternion() const;

    // Clears the mask and the queues, then queues every local component that differs from its last sent value
    // by more than 0.001 and remembers it as sent. True when something was queued.
    bool PreMath();
    // Nothing when nothing is queued; otherwise NetId (32 bits), the mask (8 bits), the queued position floats,
    // then the queued rotation floats.
    void Serrialize(BitOrvane& buffer) const;
    // NetId, mask 127 and all seven local floats (position X, Y, Z, rotation X, Y, Z, W).
    void FullSerialize(BitOrvane& buffer);
    // Queues all seven local floats under mask 127 for the next Serrialize.
    void MarkFullUpdate();
    // After the reader took NetId: the mask, then one float per flag in bit order into the local values; the
    // remote values become copies of the local ones. Throws DecodeError when the buffer ends first.
    void Deserialize(BitOrvane& buffer);
    // The same with the mask already read.
    void UnpackingPosition(BitOrvane& buffer);
    void UnpackingRotation(BitOrvane& buffer);

private:
    // One position or rotation component: what the owner has, what was received, and what was last sent.
    struct Component {
        float local = 0;
        float remote = 0;
        float lastSent = 0;
    };
    static constexpr int kPosition = 3;
    static constexpr int kRotation = 4;

    static TransformDataType flagOf(int component);
    void unpack(BitOrvane& buffer, int first, int count);

    float _threshold = 0.001f;
    TransformDataType _dataType = TransformDataType::None;
    std::uint8_t _length = 0;
    std::uint8_t _lengthRotation = 0;
    std::array<float, kPosition> _buffer{};
    std::array<float, kRotation> _bufferRotation{};
    // Position X, Y, Z, then rotation X, Y, Z, W.
    std::array<Component, kPosition + kRotation> components_{};
};

}  // namespace netclient
