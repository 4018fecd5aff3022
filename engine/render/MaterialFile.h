#pragma once
// Materials kept as content: "<name>.json" under the resource root (content/Materials/), one material per file:
//
//   {"shader": "Standard",                                   required
//    "renderQueue": 3000,                                     above 2500 draws as transparent; 2000 when absent
//    "colors": {"_Color": {"r": 1, "g": 0.5, "b": 0, "a": 1}},  absent components read 0, alpha 1
//    "floats": {"_Glossiness": 0.25},
//    "textures": {"_MainTex": {"asset": "Textures/Wall"}},     null: set to none
//    "keywords": ["_EMISSION"]}
//
// Textures are loaded as template asset fields are (Assets), so materials naming one texture share it. Unknown keys
// are errors.

#include <memory>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {

class MaterialFile {
public:
    // The material of this resource name, named after it. nullptr, after an error naming the material and its file
    // (and the key at fault), when the file is missing, does not parse, or a value is wrong or names a texture that
    // does not load.
    static std::shared_ptr<Material> load(std::string_view name);
};

}  // namespace engine
