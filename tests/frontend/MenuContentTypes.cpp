/*
 * Registers the component types group by group, the engine's before those of level, play and
 * frontend; the fixture's constructor calls it before any build method can create objects.
 */
#include "MenuContentTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "frontend/FrontendTypes.h"
#include "level/LevelTypes.h"
#include "play/PlayTypes.h"

namespace menutest {

void registerMenuContentTypes() {
    engine::registerUiTypes();
    engine::registerRenderTypes();
    engine::registerAudioTypes();
    engine::registerPhysicsTypes();
    level::registerComponentTypes();
    play::registerComponentTypes();
    frontend::registerComponentTypes();
}

}  // namespace menutest
