/*
 * Enters the animation components in the type registry under their names and connects animator
 * controllers to their file loader.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerFile.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ComponentTypes.h"

namespace engine {

void registerAnimTypes() {
    using resources::ComponentTypes;
    ComponentTypes::add<Animator>("Animator");
    ComponentTypes::add<VideoPlayer>("VideoPlayer");
    // Controllers are assets, not components, so they get a loader instead of a type name.
    resources::Assets::setLoader<AnimatorController>(AnimatorControllerFile::load);
}

}  // namespace engine
