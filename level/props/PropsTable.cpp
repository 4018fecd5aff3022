#include "level/props/PropsTable.h"

#include "engine/core/Log.h"
#include "engine/text/NumberText.h"

#include <set>
#include <string>

namespace level {

const PropsID* PropsTable::findByName(std::string_view name) const {
    for (const PropsID& entry : entries_)
        if (entry.Name == name) return &entry;
    return nullptr;
}

std::vector<const PropsID*> PropsTable::findById(std::int32_t id) const {
    std::vector<const PropsID*> found;
    for (const PropsID& entry : entries_)
        if (entry.ID == id) found.push_back(&entry);
    return found;
}

bool PropsTable::check() const {
    bool ok = true;
    auto fail = [&ok](const std::string& text) {
        engine::Log::error("Prop table: " + text);
        ok = false;
    };
    if (entries_.empty()) {
        fail("the table is empty");
        return false;
    }
    if (entries_[0].Name != "_Sector" || entries_[0].ID != 0)
        fail("entry 0 is \"" + entries_[0].Name + "\" with id " + engine::text::intText(entries_[0].ID) +
             ", not \"_Sector\" with id 0; every sector loads from entry 0");
    std::set<std::string_view> names;
    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const PropsID& entry = entries_[i];
        if (i > 0 && entry.ID == 0) fail("\"" + entry.Name + "\" has id 0, which only the sector prop may have");
        if (!names.insert(entry.Name).second) fail("the name \"" + entry.Name + "\" is used twice");
        if (!ids.insert(entry.ID).second) fail("the id " + engine::text::intText(entry.ID) + " is used twice");
    }
    return ok;
}

}  // namespace level
