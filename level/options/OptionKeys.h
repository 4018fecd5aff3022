#pragma once
// The option keys of the preference store, as every subsystem reads them. Keys are case-sensitive; ints and
// floats are 32-bit. writeDefaults writes them in this order.

#include <string_view>

namespace level::options {

inline constexpr std::string_view ResolutionWidth = "ResolutionWidth";          // int, pixels
inline constexpr std::string_view ResolutionHeight = "ResolutionHeight";        // int, pixels
inline constexpr std::string_view ResolutionTarget = "ResolutionTarget";        // int 0..4, the divisor 1 + 0.25 i
inline constexpr std::string_view AntiAliasing = "AntiAliasing";                // int 0/1
inline constexpr std::string_view ChromaticAberration = "ChromaticAberration";  // int 0/1
inline constexpr std::string_view MouseSens = "MouseSens";                      // float
inline constexpr std::string_view Fov = "Fov";                                  // int, degrees
inline constexpr std::string_view Bloom = "Bloom";                              // int 0/1
inline constexpr std::string_view BloomSoftKnee = "BloomSoftKnee";              // float
inline constexpr std::string_view BloomRadius = "BloomRadius";                  // float
inline constexpr std::string_view BloomIntensity = "BloomIntensity";            // float
inline constexpr std::string_view EffectsVolume = "EffectsVolume";              // float, linear 0..1
inline constexpr std::string_view MusicVolume = "MusicVolume";                  // float, linear 0..1
inline constexpr std::string_view DownloadAudioDialog = "DownloadAudioDialog";  // int 0/1

}  // namespace level::options
