#pragma once

namespace engine {

// Registers the audio components for templates, scenes and clones (AudioSource, AudioListener) and the loaders of
// audio clips ("<name>.wav" files decoded by WavDecoder), mixers and mixer groups (AudioMixerFile). Called once by
// the app at start; calling it again changes nothing but forgets loaded clips and mixers.
void registerAudioTypes();

}  // namespace engine
