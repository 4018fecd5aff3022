#pragma once
// The prop table: every prop in a fixed order with the sector prop first. Readers of a sector record take entry 0
// without comparing ids; the saver finds an object's prop by the object's name.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "level/props/PropsID.h"

namespace level {

class PropsTable {
public:
    // The entries of one id in table order: a view into the table, valid while the table lives.
    class Matches {
    public:
        class Iterator {
        public:
            Iterator(const std::vector<PropsID>* entries, const std::uint32_t* at) : entries_(entries), at_(at) {}
            const PropsID* operator*() const { return &(*entries_)[*at_]; }
            Iterator& operator++() {
                ++at_;
                return *this;
            }
            bool operator!=(const Iterator& other) const { return at_ != other.at_; }

        private:
            const std::vector<PropsID>* entries_;
            const std::uint32_t* at_;
        };

        Matches(const std::vector<PropsID>& entries, std::span<const std::uint32_t> indices)
            : entries_(&entries), indices_(indices) {}
        Iterator begin() const { return {entries_, indices_.data()}; }
        Iterator end() const { return {entries_, indices_.data() + indices_.size()}; }
        std::size_t size() const { return indices_.size(); }
        bool empty() const { return indices_.empty(); }
        // Only for index < size().
        const PropsID* operator[](std::size_t index) const { return &(*entries_)[indices_[index]]; }

    private:
        const std::vector<PropsID>* entries_;
        std::span<const std::uint32_t> indices_;
    };

    PropsTable() = default;
    explicit PropsTable(std::vector<PropsID> entries);

    const std::vector<PropsID>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Only for index < size().
    const PropsID& operator[](std::size_t index) const { return entries_[index]; }

    // The first entry whose Name equals the name; null when none does.
    const PropsID* findByName(std::string_view name) const;
    // Every entry whose ID equals the id, in table order; empty when none does. An index kept beside the entries
    // answers it, so reading a map's records allocates nothing per record.
    Matches findById(std::int32_t id) const;

    // Logs an error for each broken rule of the table (entry 0 is "_Sector" with id 0, no other entry has id 0,
    // names and ids are unique) and returns false; true when the table keeps them all.
    bool check() const;

private:
    std::vector<PropsID> entries_;
    std::vector<std::uint32_t> byId_;  // entry indices ordered by id, then by table order
};

}  // namespace level
