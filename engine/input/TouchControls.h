#pragma once
// Shows on-screen controls only on a device with a touch screen (InputSystem::touchSupported) and keeps them
// hidden elsewhere, so a phone's pads and buttons stay off a desktop's view while keys, mouse and gamepad do their
// work. Checked when it wakes and every frame, so the first finger on the screen brings them in. Put it on an object
// outside its controls: a hidden object runs no frames.

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class TouchControls : public Behaviour {
public:
    std::vector<Ref<GameObject>> controls;

    ENGINE_REFLECT(TouchControls, controls)

    void awake() override { apply(); }
    void update() override { apply(); }

private:
    void apply();

    std::optional<bool> shown_;  // what the controls were last set to
};

}  // namespace engine
