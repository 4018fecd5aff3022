/*
 * Runs the component registration of the UI, audio, animation, render, physics and input modules
 * first, then that of the level model, the editor, play and the frontend. It keeps no state of its
 * own, so a test calls it before loading content that names these types.
 */
#include "ContentTypes.h"

#include "editor/EditorTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "frontend/FrontendTypes.h"
#include "level/LevelTypes.h"
#include "play/PlayTypes.h"

namespace playtest {

void registerContentTypes() {
    engine::registerUiTypes();
    engine::registerAudioTypes();
    engine::registerAnimTypes();
    engine::registerRenderTypes();
    engine::registerPhysicsTypes();
    engine::registerInputTypes();
    level::registerComponentTypes();
    editor::registerComponentTypes();
    play::registerComponentTypes();
    frontend::registerComponentTypes();  // scene "Menu" holds the menu
}

}  // namespace playtest
