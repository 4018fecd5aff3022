#pragma once
// Link targets by mechanism id: entry i is the gate or mechanism whose id is i. Ids without an object leave empty
// entries, and a destroyed object counts as absent.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace level {

class ObjDataSave;

// Mechanism ids of maps are below this. Maps come from other players, and the registry grows to the largest id.
inline constexpr std::int32_t kMechanismIdLimit = 10000;

constexpr bool isMechanismId(std::int64_t id) { return id >= 0 && id < kMechanismIdLimit; }

class MechanismRegistry {
public:
    // Stores the entry at the id, appending empty entries before it as needed. Stores nothing and returns false for
    // an id outside 0 <= id < kMechanismIdLimit.
    bool store(std::int64_t id, ObjDataSave& entry);
    // The live entry at the id; null when the id is out of range, the entry is empty or its object was destroyed.
    ObjDataSave* at(std::int64_t id) const;

    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    std::vector<engine::Ref<ObjDataSave>> entries_;
};

}  // namespace level
