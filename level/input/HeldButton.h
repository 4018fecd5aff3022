#pragma once
// An on-screen button held down: `held(true)` when a pointer goes down on it and `held(false)` when it is let go (the
// fly buttons of the editor body, the jump and crouch buttons of the play body). Bound and unbound per owner; a
// missing button binds nothing.

#include <functional>

#include "engine/ui/PointerTrigger.h"

namespace level {

void bindHeld(engine::PointerTrigger* button, const void* owner, std::function<void(bool held)> held);
void unbindHeld(engine::PointerTrigger* button, const void* owner);

}  // namespace level
