#pragma once

namespace engine {

// Registers the animation components for templates, scenes and clones (Animator, VideoPlayer) and the loader of
// animator controllers (AnimatorControllerFile: content/Animators/). Video clip fields take assets of a loader
// registered for VideoClip, which the engine does not have (the player is a stand-in without a decoder). Called once
// by the app at start; calling it again changes nothing but forgets loaded controllers.
void registerAnimTypes();

}  // namespace engine
