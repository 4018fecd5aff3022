#pragma once
// A button of scene "Play": a click on the button of its object runs its operation. "Resume" closes the play
// menu; "Restart" plays the map again; "Editor" goes back to the editor, "Menu" to the menu; "RestartFinish" plays
// the pack again from its first map; "Grade" grades the pack with `argument` (a whole number from 1 to 5).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/reflect/Reflect.h"

namespace play {

class PlayButton : public engine::Behaviour {
public:
    std::string operation;
    std::string argument;

    ENGINE_REFLECT(PlayButton, operation, argument)

    void awake() override;
    void onDestroy() override;

    // Runs the operation now; an unknown one logs a warning.
    void run();

private:
    engine::Event<>::Handle clicked_ = 0;
};

}  // namespace play
