#pragma once
// On a recycling list's object: every time the object is enabled, the list refills its cells.

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace frontend {

class enableSpawnSlider : public engine::Behaviour {
public:
    ENGINE_REFLECT(enableSpawnSlider)

    void onEnable() override;
};

}  // namespace frontend
