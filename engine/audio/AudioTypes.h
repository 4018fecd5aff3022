#pragma once

namespace engine {

// Registers the audio components for templates, scenes and clones (AudioSource, AudioListener) and the loader of
// audio clips, "<name>.wav" files decoded by WavDecoder. Called once by the app at start; calling it again changes
// nothing but forgets loaded clips.
void registerAudioTypes();

}  // namespace engine
