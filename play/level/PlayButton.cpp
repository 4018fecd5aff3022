/*
 * Ties the click of the Button on the same object to run(), which picks its action by comparing
 * the operation text.
 */
#include "play/level/PlayButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "play/level/PlayMenu.h"
#include "play/settings/Settings.h"

namespace play {

void PlayButton::awake() {
    if (auto* button = getComponent<engine::Button>()) clicked_ = button->onClick.subscribe([this] { run(); });
}

void PlayButton::onDestroy() {
    // The handler captures this, so it has to leave the event before this behaviour is gone.
    if (auto* button = getComponent<engine::Button>()) button->onClick.unsubscribe(clicked_);
}

void PlayButton::run() {
    Settings* hub = Settings::settings.get();
    // Resume is tested ahead of the hub because it needs only the play menu. The !hub branch comes
    // next, so the later branches can use hub without a null test.
    if (operation == "Resume") {
        if (PlayMenu* menu = PlayMenu::playMenu.get()) menu->Open(false);
    } else if (!hub) {
        engine::Log::warning("the button " + gameObject().name() + " found no settings hub for " + operation);
    } else if (operation == "Restart") {
        hub->SwitchToScene("Play");
    } else if (operation == "Editor") {
        hub->SwitchToScene("Building");
    } else if (operation == "Menu") {
        hub->SwitchToScene("Menu");
    } else if (operation == "RestartFinish") {
        hub->RestartFinish();
    } else if (operation == "Grade") {
        hub->GradeCalculator(argument);
    } else {
        engine::Log::warning("the button " + gameObject().name() + " has no operation " + operation);
    }
}

}  // namespace play
