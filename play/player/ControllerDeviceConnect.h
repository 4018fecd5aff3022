#pragma once
// Shows the gamepad hints while a gamepad is plugged in: none connected hides them, several show them, and exactly
// one shows them unless its name is empty (a slot whose pad was unplugged).

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace play {

class ControllerDeviceConnect : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> JoustikHelper;  // the gamepad hints
    std::vector<std::string> joystickNames;                      // the gamepad names of the last frame

    ENGINE_REFLECT(ControllerDeviceConnect, JoustikHelper)

    void update() override;

    // Whether the hints show for this list of gamepad names.
    static bool hintsShown(const std::vector<std::string>& names);
};

}  // namespace play
