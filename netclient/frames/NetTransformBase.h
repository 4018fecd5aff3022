#pragma once
// An entity's transform and its change detection. The owner writes Position, Rotation and Scale, and once per
// network frame CheckHasChanged fills the transform's one frame record with the components that moved beyond the
// tolerances since they were last sent; every FullUpdateRate sending checks all enabled groups go whole, which
// bounds the drift a lost frame leaves.

#include <cstdint>
#include <utility>

#include "netclient/frames/EntityFrameData.h"
#include "netclient/math/OrvaneQuaternion.h"
#include "netclient/math/OrvaneVector3.h"

namespace netclient {

class NetTransformBase {
public:
    float POSITION_TOLERANCE = 0.001f;
    float ROTATION_TOLERANCE = 0.001f;
    bool SendPosition = true;
    bool SendRotation = true;
    bool SendScale = true;
    // After more than this many sending checks, the next one sends every enabled group whole.
    std::int32_t FullUpdateRate = 30;

    // For an own entity the state to send; for a copy the newest received state.
    OrvaneVector3 Position;
    OrvaneVector3 Scale;
    OrvaneQuaternion Rotation;

    // True when the last check flagged a component.
    bool HasChanged() const { return _count != 0; }

    // Clears the record and flags every component that differs from its last sent value by more than its
    // tolerance (scale: by 0.001 or more in some component), or every enabled one on a full send; flagged values
    // become the last sent ones. Returns HasChanged().
    bool CheckHasChanged();
    // The transform's one record, stamped with the id; the same object every time.
    NetEntities::EntityFrameData& GetFrameData(std::int32_t netID);
    // The next check sends every enabled group whole.
    void ForceSend();
    // Copies the record's flagged components into Position, Rotation and Scale.
    void ReadChanges(const NetEntities::EntityFrameData& data);
    // (any component of the group flagged, the group's value): flagged components from the record, the others
    // from the current state.
    std::pair<bool, OrvaneVector3> ResolvePosition(const NetEntities::EntityFrameData& data) const;
    std::pair<bool, OrvaneQuaternion> ResolveRotation(const NetEntities::EntityFrameData& data) const;
    std::pair<bool, OrvaneVector3> ResolveScale(const NetEntities::EntityFrameData& data) const;

private:
    // Flags one component when full or when it moved by more than tolerance.
    void checkComponent(bool full, float value, float& lastSent, float& field, TransformDataType flag, float tolerance);

    std::int32_t _currentUpdateRate = 0;
    OrvaneVector3 _lastPosition;
    OrvaneVector3 _lastScale;
    OrvaneQuaternion _lastRotation;
    std::uint8_t _count = 0;
    NetEntities::EntityFrameData _entityFrame;
};

}  // namespace netclient
