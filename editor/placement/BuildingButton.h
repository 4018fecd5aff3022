#pragma once
// Binds an interface button of the editor to one operation of the placement tool, of the segment panel, or to a
// palette entry: a click runs `operation` on the tool that started last ("bild", "DestroyPreview", "DeletOFF",
// ...), "Aktiv" flips segment `id` of the segment panel on the tool's object, "GetPreview" chooses the prop
// named `prop`, and "SaveGame" saves the map with `id` as the save's kind (1: and test it in play); the link panel's
// operations ("_ADDMechanism", "_AddTimerTime" with its step as `prop`, ...), the fog panel's and the dialogue
// panel's ("AddDilaog" with its voice as `id`) run on that panel of the tool's object; an empty operation runs
// nothing. Before the operation a click shows the objects of `show` and hides those of `hide`, the panel switches the
// scene wires to the button. An operation the tool does not have is logged when the button wakes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace editor {

class BuildingButton : public engine::Behaviour {
public:
    std::string operation;
    std::int32_t id = 0;
    std::string prop;
    std::vector<engine::Ref<engine::GameObject>> show;
    std::vector<engine::Ref<engine::GameObject>> hide;

    ENGINE_REFLECT(BuildingButton, operation, id, prop, show, hide)

    void awake() override;
    void onDestroy() override;

    // Switches the panels, then runs the operation (nothing while no tool lives).
    void press() const;

private:
    void runOperation() const;

    engine::Ref<engine::Button> button_;
    engine::Event<>::Handle click_ = 0;
};

}  // namespace editor
