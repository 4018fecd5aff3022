#pragma once
// The controls of the player's five actions: keyboard and mouse on the desktop (WASD or arrows to walk, the mouse to
// look, Space to jump, Ctrl or C to crouch) beside the gamepad (left stick, right stick, south and east buttons).

#include "engine/input/InputAction.h"

namespace play {

void bindPlayerMove(engine::InputAction& action);
void bindJumpInput(engine::InputAction& action);
void bindCrouchInput(engine::InputAction& action);
void bindCameraMoveMaus(engine::InputAction& action);
void bindCameraMoveJoustik(engine::InputAction& action);

}  // namespace play
