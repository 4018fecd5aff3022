#pragma once
// Registers every component type the editor's content names: the engine parts its templates are drawn and made
// solid with, the sound and animation parts, the level model's types and the editor's own (the barrier field's
// templates carry its field fitter).

#include "editor/EditorTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "level/LevelTypes.h"

namespace leveltest {

inline void registerEditorContentTypes() {
    engine::registerRenderTypes();
    engine::registerPhysicsTypes();
    engine::registerUiTypes();
    engine::registerAudioTypes();  // the settings hub's mixer groups
    engine::registerAnimTypes();
    engine::registerInputTypes();  // the free-fly body's joystick
    level::registerComponentTypes();
    editor::registerComponentTypes();
}

}  // namespace leveltest
