#pragma once
// Animator controllers kept as content: "<name>.json" under the resource root (content/Animators/), one controller
// per file, its parameters in order:
//
//   {"parameters": [{"name": "distroi", "type": "bool"},          type: "float", "int", "bool" or "trigger"
//                   {"name": "Speed", "type": "float", "default": 1}]}   default: 0 / false when absent
//
// Unknown keys are errors.

#include <memory>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorControllerFile {
public:
    // The controller of this resource name, named after it. nullptr, after an error naming the controller and its
    // file (and the entry at fault), when the file is missing, does not parse, or a parameter is malformed or
    // repeats a name.
    static std::shared_ptr<AnimatorController> load(std::string_view name);
};

}  // namespace engine
