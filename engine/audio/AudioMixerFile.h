#pragma once
// Mixers kept as content: "<name>.json" under the resource root (content/Mixers/), one mixer per file:
//
//   {"groups": [{"name": "Voices"},                       under "Master" when no parent is named
//               {"name": "GirlRobot", "parent": "Voices"}],  a parent must be listed before its children
//    "exposed": {"Music": "Music"}}                        parameter name -> group whose volume it drives
//
// A group is named in fields as "<mixer name>/<group name>" ("Mixers/Main/GirlRobot"); the mixer is loaded once and
// all its groups share it. Unknown keys are errors.

#include <memory>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioMixerFile {
public:
    // The mixer of this resource name, named after it. nullptr, after an error naming the mixer and its file (and
    // the entry at fault), when the file is missing, does not parse, names an unknown parent or group, or repeats a
    // group name.
    static std::shared_ptr<AudioMixer> load(std::string_view name);
    // The group "<mixer name>/<group name>" of a mixer asset; nullptr (logged) when the mixer does not load or has
    // no such group.
    static std::shared_ptr<AudioMixerGroup> loadGroup(std::string_view name);
};

}  // namespace engine
