#pragma once
// The voice recordings the back end serves: a short tone in a WAV file, made here instead of by a speech
// service. Its length follows the text, so clip-timed subtitles behave as with real speech.

#include <string>

namespace backend {

// 16-bit mono PCM at 8000 Hz: `seconds` of a sine at `frequency` Hz with soft edges.
std::string wavTone(double seconds, double frequency);

}  // namespace backend
