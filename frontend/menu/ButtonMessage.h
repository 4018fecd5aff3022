#pragma once
// Binds a button of the menu to an operation: a click on the button of its object sends `message` to `target`
// (the behaviours of the menu register their operations as messages), with `argument` as a GameObject* when one
// is set and no argument otherwise.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace frontend {

class ButtonMessage : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    std::string message;
    engine::Ref<engine::GameObject> argument;

    ENGINE_REFLECT(ButtonMessage, target, message, argument)

    void awake() override;
    void onDestroy() override;

    // Sends the message now; a target that is gone, or does not take the message, logs a warning.
    void send();

private:
    engine::Event<>::Handle clicked_ = 0;
};

}  // namespace frontend
