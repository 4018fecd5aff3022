/*
 * Adds device bindings to the action the caller passes in and keeps nothing itself. Mouse and
 * stick look have separate functions because a mouse delta is a movement while a stick reports a
 * held deflection, so each can be scaled apart.
 */
#include "play/player/PlayerBindings.h"

namespace play {

void bindPlayerMove(engine::InputAction& action) {
    action.addCompositeBinding("w", "s", "a", "d");
    action.addCompositeBinding("up", "down", "left", "right");
    action.addBinding("gamepad left stick");
}

void bindJumpInput(engine::InputAction& action) {
    action.addBinding("space");
    action.addBinding("gamepad south");
}

void bindCrouchInput(engine::InputAction& action) {
    action.addBinding("left ctrl");
    action.addBinding("c");
    action.addBinding("gamepad east");
}

void bindCameraMoveMaus(engine::InputAction& action) { action.addBinding("mouse delta"); }

void bindCameraMoveJoustik(engine::InputAction& action) { action.addBinding("gamepad right stick"); }

}  // namespace play
