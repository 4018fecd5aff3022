#pragma once

namespace engine {

// Registers the animation components for templates, scenes and clones (Animator, VideoPlayer). Their controller
// and clip fields take assets of the loaders registered for AnimatorController and VideoClip. Called once by the
// app at start; calling it again changes nothing.
void registerAnimTypes();

}  // namespace engine
