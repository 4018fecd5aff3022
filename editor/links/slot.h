#pragma once
// One row of the link panel: its object is named by the index of its link, text2 names the target's mechanism id.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCodecs.h"

namespace editor {

class slot : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text1;
    engine::Ref<engine::Text> text2;
    engine::Ref<engine::Image> image;

    ENGINE_REFLECT(slot, text1, text2, image)
};

}  // namespace editor
