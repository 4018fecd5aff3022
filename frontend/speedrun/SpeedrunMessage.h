#pragma once
// One row of the speed-run boards: place, name, time and award; the player's own row is green.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace frontend {

class SpeedrunMessage : public engine::Behaviour {
public:
    engine::Ref<engine::Text> ID;
    engine::Ref<engine::Text> NAME;
    engine::Ref<engine::Text> TIME;
    engine::Ref<engine::Text> REWARD;

    ENGINE_REFLECT(SpeedrunMessage, ID, NAME, TIME, REWARD)

    // Takes "ScrollCellIndex" from its list.
    void awake() override;
    // Shows row idx of the board the speed-run screen loaded last.
    void ScrollCellIndex(int idx);
};

}  // namespace frontend
