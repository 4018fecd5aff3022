#pragma once
// The way back to the editor: its button is shown only in a test play started from the editor.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace play {

class PlayUIControler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> buttonSwitchToEditor;

    ENGINE_REFLECT(PlayUIControler, buttonSwitchToEditor)

    // Shows the button in game mode "Building" and hides it otherwise.
    void start() override;
};

}  // namespace play
