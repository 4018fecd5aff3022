/*
 * Switches the settings panel from the menu input and, through holdPlayer, trades the mouse and
 * the play controls between interface and view. Open acts at once, while update polls the finish
 * screen and steps in when its state differs from held_ with the panel closed. The subscription
 * lasts from awake to onDestroy, whereas the input itself is switched by onEnable and onDisable.
 */
#include "play/level/PlayMenu.h"

#include <vector>

#include "engine/input/CursorLock.h"
#include "engine/prefs/Preferences.h"
#include "play/carrying/Interactions.h"
#include "play/player/FirstPersonControllerPlay.h"
#include "play/portals/PortalGun.h"

namespace play {

engine::Ref<PlayMenu> PlayMenu::playMenu;

PlayMenu::PlayMenu() {
    MenuInput.addBinding("escape");
    MenuInput.addBinding("gamepad start");
}

void PlayMenu::awake() {
    playMenu = this;
    toggled_ = MenuInput.performed.subscribe([this](engine::InputAction&) { Open(!isOpen()); });
}

void PlayMenu::start() {
    if (editorButton) editorButton->setActive(engine::prefs::Preferences::store().getString("GameMode") == "Building");
    Open(false);
}

void PlayMenu::onEnable() { MenuInput.enable(); }

void PlayMenu::onDisable() { MenuInput.disable(); }

void PlayMenu::onDestroy() { MenuInput.performed.unsubscribe(toggled_); }

void PlayMenu::update() {
    const bool finished = finishScreen && finishScreen->activeInHierarchy();
    // An open panel already holds the player, so a change of the finish screen waits until it
    // closes; comparing with held_ makes holdPlayer run once per change instead of every frame.
    if (finished != held_ && !isOpen()) holdPlayer(finished);
}

bool PlayMenu::isOpen() const { return panel && panel->activeSelf(); }

void PlayMenu::Open(bool open) {
    if (panel) panel->setActive(open);
    // Closing the panel over a visible finish screen still passes true, so the player stays held.
    holdPlayer(open || (finishScreen && finishScreen->activeInHierarchy()));
}

void PlayMenu::holdPlayer(bool held) {
    held_ = held;
    std::vector<engine::InputAction*> controls;
    if (FirstPersonControllerPlay* body = player.get())
        controls.insert(controls.end(), {&body->PlayerMove, &body->JumpInput, &body->CrouchInput, &body->CameraMoveMaus,
                                         &body->CameraMoveJoustik});
    if (PortalGun* shooter = gun.get()) controls.insert(controls.end(), {&shooter->BluePortal, &shooter->RedPortal});
    if (Interactions* hands = carrying.get()) controls.push_back(&hands->GrabInput);
    for (engine::InputAction* control : controls) {
        if (held)
            control->disable();
        else
            control->enable();
    }
    if (player) engine::CursorLock::current().setLocked(!held);
}

}  // namespace play
