#pragma once
// The map record: every sector with its faces and every free object, each as a list of texts whose positions mean
// what the record's kind says. Stored as compact JSON under the map's preference key; play and the menu preview read
// the same text.

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace level {

// One record: the texts D0, D1, ... Numbers are texts too.
struct SaveDataObject {
    std::vector<std::string> D;
    ENGINE_REFLECT(SaveDataObject, D)
};

// One sector: W[0] is the sector record, W[1] onward one record per face, in child order.
struct SaveDataWalls {
    std::vector<SaveDataObject> W;
    ENGINE_REFLECT(SaveDataWalls, W)
};

struct SaveDataJSON {
    std::vector<SaveDataWalls> SaveDataWall;
    std::vector<::level::SaveDataObject> SaveDataObject;
    ENGINE_REFLECT(SaveDataJSON, SaveDataWall, SaveDataObject)
};

}  // namespace level
