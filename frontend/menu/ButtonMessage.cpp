/*
 * Subscribes to the sibling button's click on waking, forwards each click through sendMessage, and
 * unsubscribes on destruction.
 */
#include "frontend/menu/ButtonMessage.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace frontend {

void ButtonMessage::awake() {
    if (auto* button = getComponent<engine::Button>()) clicked_ = button->onClick.subscribe([this] { send(); });
}

void ButtonMessage::onDestroy() {
    if (auto* button = getComponent<engine::Button>()) button->onClick.unsubscribe(clicked_);
}

void ButtonMessage::send() {
    engine::GameObject* receiver = target.get();
    // Stays empty without an argument; otherwise it holds exactly an engine::GameObject*, the type
    // a receiver has to cast to.
    std::any value;
    if (engine::GameObject* page = argument.get()) value = page;
    if (!receiver || !receiver->sendMessage(message, value))
        engine::Log::warning("the button " + gameObject().name() + " found no receiver for " + message);
}

}  // namespace frontend
