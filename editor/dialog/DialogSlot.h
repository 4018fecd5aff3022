#pragma once
// One row of the dialogue panel: the line it shows (IDBD, the line's id), its number and texts, the avatar of its
// voice, and which of the voiced and muted icons is up. Its buttons run the panel's operations with the row.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCodecs.h"

namespace editor {

class DialogSlot : public engine::Behaviour {
public:
    std::int32_t IDBD = 0;
    engine::Ref<engine::Text> IDUI;
    engine::Ref<engine::Text> NameUI;
    engine::Ref<engine::Text> TextUI;
    engine::Ref<engine::Image> GolosAva;
    engine::Ref<engine::Image> PlayUI;  // up when the line has a voice
    engine::Ref<engine::Image> MutUI;   // up when it has none
    engine::Ref<engine::Button> ButtonPlay;

    ENGINE_REFLECT(DialogSlot, IDBD, IDUI, NameUI, TextUI, GolosAva, PlayUI, MutUI, ButtonPlay)
};

}  // namespace editor
