#pragma once
// A data asset describing one instance type for a room list: its display name, description, preview picture and
// scene. Nothing reads it at run time; authors make them as "Instance Info" assets.

#include <cstdint>
#include <string>

#include "engine/reflect/Reflect.h"

namespace netclient {

struct OrvaneInstanceInfoScriptable {
    std::string uiName;         // display name
    std::string uiDescription;  // 3 to 10 lines
    std::string img;            // the resource name of the scene's preview picture
    std::string sceneName;      // may be empty
    std::uint8_t type = 0;      // the instance type it describes

    ENGINE_REFLECT(OrvaneInstanceInfoScriptable, uiName, uiDescription, img, sceneName, type)
};

}  // namespace netclient
