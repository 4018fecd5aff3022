#pragma once
// The map record: every sector with its faces and every free object, each as a list of texts whose positions mean
// what the record's kind says. Stored as compact JSON under the map's preference key; play and the menu preview read
// the same text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/reflect/Reflect.h"

namespace level {

// One record: the texts D0, D1, ... Numbers are texts too.
struct SaveDataObject {
    std::vector<std::string> D;
    bool operator==(const SaveDataObject&) const = default;
    ENGINE_REFLECT(SaveDataObject, D)
};

// One sector: W[0] is the sector record, W[1] onward one record per face, in child order.
struct SaveDataWalls {
    std::vector<SaveDataObject> W;
    bool operator==(const SaveDataWalls&) const = default;
    ENGINE_REFLECT(SaveDataWalls, W)
};

struct SaveDataJSON {
    std::vector<SaveDataWalls> SaveDataWall;
    std::vector<::level::SaveDataObject> SaveDataObject;
    bool operator==(const SaveDataJSON&) const = default;
    ENGINE_REFLECT(SaveDataJSON, SaveDataWall, SaveDataObject)
};

// Reads a map record text as the general record reader reads it: the compact form saving writes straight from the
// text, any other form through the general reader. Fails, naming what is wrong, on malformed text or a value of the
// wrong type.
engine::Result<SaveDataJSON> readMapRecord(std::string_view text);

// The map record in exactly the compact form saving writes; nothing for any other text, even one that reads.
std::optional<SaveDataJSON> readCompactMapRecord(std::string_view text);

}  // namespace level
