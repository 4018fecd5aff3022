/*
 * Keeps the props in load order and beside them a list of indices sorted by id. Names are found by
 * a linear scan, ids by binary search over the index list, and check reports broken table rules
 * without changing anything.
 */
#include "level/props/PropsTable.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/NumberText.h"

namespace level {

namespace {

// Compares entry indices by their entries' ids, and an index with a bare id, for equal_range.
struct IdOrder {
    // Both argument orders are needed because equal_range compares index with id and id with
    // index.
    const std::vector<PropsID>& entries;
    bool operator()(std::uint32_t index, std::int32_t id) const { return entries[index].ID < id; }
    bool operator()(std::int32_t id, std::uint32_t index) const { return id < entries[index].ID; }
};

}  // namespace

// The index list takes its size from entries_, the member, since the parameter has been moved
// from; entries_ must therefore be declared before byId_.
PropsTable::PropsTable(std::vector<PropsID> entries) : entries_(std::move(entries)), byId_(entries_.size()) {
    std::iota(byId_.begin(), byId_.end(), std::uint32_t{0});
    // Stable, so props sharing an id stay in load order: ids 0, 7, 3, 7 give the indices 0, 2, 1,
    // 3, and a search for 7 yields entries 1 and 3.
    std::stable_sort(byId_.begin(), byId_.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return entries_[a].ID < entries_[b].ID; });
}

// With duplicate names the first in load order wins; the pointer leads into the table's own
// entries.
const PropsID* PropsTable::findByName(std::string_view name) const {
    for (const PropsID& entry : entries_)
        if (entry.Name == name) return &entry;
    return nullptr;
}

PropsTable::Matches PropsTable::findById(std::int32_t id) const {
    const auto [first, last] = std::equal_range(byId_.begin(), byId_.end(), id, IdOrder{entries_});
    return Matches(entries_, std::span<const std::uint32_t>(first, last));
}

bool PropsTable::check() const {
    bool ok = true;
    auto fail = [&ok](const std::string& text) {
        engine::Log::error("Prop table: " + text);
        ok = false;
    };
    // Must return here, as the next test reads entry 0; the other failures are collected so that
    // one run logs them all.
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
        // Entry 0 is exempt because its id was tested above.
        if (i > 0 && entry.ID == 0) fail("\"" + entry.Name + "\" has id 0, which only the sector prop may have");
        if (!names.insert(entry.Name).second) fail("the name \"" + entry.Name + "\" is used twice");
        if (!ids.insert(entry.ID).second) fail("the id " + engine::text::intText(entry.ID) + " is used twice");
    }
    return ok;
}

}  // namespace level
