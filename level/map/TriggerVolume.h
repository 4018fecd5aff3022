#pragma once
// The stretchable volume of a presence trigger as the map record sees it: the record stores the volume's far
// corner, and the reader fits the volume again after moving it. The presence trigger's component implements it.

#include "engine/core/Transform.h"

namespace level {

class TriggerVolume {
public:
    virtual ~TriggerVolume() = default;

    // The volume's far corner; null when the object has none.
    virtual engine::Transform* endPoint() const = 0;
    // Fits the volume between its corners after the far corner moved.
    virtual void StretchToEndPoint() = 0;
};

}  // namespace level
