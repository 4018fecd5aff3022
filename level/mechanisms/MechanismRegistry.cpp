/*
 * Keeps a table indexed by id that grows on store and answers null for gaps: storing id 5 first
 * makes six entries, five empty. Storing an id again replaces its entry.
 */
#include "level/mechanisms/MechanismRegistry.h"

#include "level/mechanisms/ObjDataSave.h"

namespace level {

bool MechanismRegistry::store(std::int64_t id, ObjDataSave& entry) {
    if (!isMechanismId(id)) return false;
    const auto index = static_cast<std::size_t>(id);
    if (entries_.size() <= index) entries_.resize(index + 1);
    entries_[index] = &entry;
    return true;
}

ObjDataSave* MechanismRegistry::at(std::int64_t id) const {
    if (id < 0 || static_cast<std::uint64_t>(id) >= entries_.size()) return nullptr;
    return entries_[static_cast<std::size_t>(id)].get();
}

}  // namespace level
