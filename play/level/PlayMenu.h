#pragma once
// The menu a person opens in play with Escape (or a gamepad's start button): the settings panel, with the ways on
// from it (resume, play the map again, back to the editor, to the menu). While it is open, and while the finish
// screen shows, the mouse is free over the interface and the player neither looks, walks, shoots nor carries;
// closing the menu gives the mouse back to the view.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/reflect/Reflect.h"

namespace play {

class FirstPersonControllerPlay;
class Interactions;
class PortalGun;

class PlayMenu : public engine::Behaviour {
public:
    // The menu of the scene; absent once it is gone.
    static engine::Ref<PlayMenu> playMenu;

    engine::Ref<engine::GameObject> panel;         // the settings panel
    engine::Ref<engine::GameObject> editorButton;  // its way back to the editor, shown in a test play only
    engine::Ref<engine::GameObject> finishScreen;  // shown by the level's finish
    // Whose controls are held while the interface has the mouse.
    engine::Ref<FirstPersonControllerPlay> player;
    engine::Ref<PortalGun> gun;
    engine::Ref<Interactions> carrying;
    engine::InputAction MenuInput{"MenuInput", engine::InputAction::Type::Button};

    ENGINE_REFLECT(PlayMenu, panel, editorButton, finishScreen, player, gun, carrying)

    PlayMenu();
    void awake() override;
    // Starts closed; the editor button shows in game mode "Building" only.
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // Follows the finish screen: shown, it takes the mouse.
    void update() override;

    bool isOpen() const;
    // Shows or hides the panel, and hands the mouse to the interface or back to the view.
    void Open(bool open);

private:
    // Frees or locks the mouse, and switches the controls of the player, the gun and the carrying off or on.
    void holdPlayer(bool held);

    engine::Event<engine::InputAction&>::Handle toggled_ = 0;
    bool held_ = false;
};

}  // namespace play
