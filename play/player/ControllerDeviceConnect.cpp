/*
 * Polls the gamepad names every frame and sets all hints to match, so plugging in or unplugging
 * needs no event and shows at the next update.
 */
#include "play/player/ControllerDeviceConnect.h"

#include "engine/input/InputSystem.h"

namespace play {

bool ControllerDeviceConnect::hintsShown(const std::vector<std::string>& names) {
    if (names.size() != 1) return names.size() > 1;
    return !names.front().empty();
}

void ControllerDeviceConnect::update() {
    joystickNames = engine::InputSystem::current().getJoystickNames();
    const bool shown = hintsShown(joystickNames);
    for (const engine::Ref<engine::GameObject>& hint : JoustikHelper)
        if (hint) hint->setActive(shown);
}

}  // namespace play
