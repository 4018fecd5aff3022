#pragma once
// The ghost of a presence trigger: every frame the volume spans the unit cells from its start corner to its far
// corner, the fit the placed trigger makes when play starts.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace editor {

class TriggerScalePreview : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> trigger;
    engine::Vector3 StartPos;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;

    ENGINE_REFLECT(TriggerScalePreview, trigger, startPoint, endPoint)

    void start() override;
    // With e = end - start: the volume's scale becomes |e| + 1 per axis and its position start + e / 2. Does
    // nothing while a corner or the volume is missing.
    void update() override;
};

}  // namespace editor
