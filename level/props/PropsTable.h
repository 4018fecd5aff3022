#pragma once
// The prop table: every prop in a fixed order with the sector prop first. Readers of a sector record take entry 0
// without comparing ids; the saver finds an object's prop by the object's name.

#include "level/props/PropsID.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace level {

class PropsTable {
public:
    PropsTable() = default;
    explicit PropsTable(std::vector<PropsID> entries) : entries_(std::move(entries)) {}

    const std::vector<PropsID>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Only for index < size().
    const PropsID& operator[](std::size_t index) const { return entries_[index]; }

    // The first entry whose Name equals the name; null when none does.
    const PropsID* findByName(std::string_view name) const;
    // Every entry whose ID equals the id, in table order; empty when none does.
    std::vector<const PropsID*> findById(std::int32_t id) const;

    // Logs an error for each broken rule of the table (entry 0 is "_Sector" with id 0, no other entry has id 0,
    // names and ids are unique) and returns false; true when the table keeps them all.
    bool check() const;

private:
    std::vector<PropsID> entries_;
};

}  // namespace level
