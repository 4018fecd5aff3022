#pragma once
// The stored form of a navigation node: one record of the navigation map file.

#include <cstdint>
#include <optional>
#include <vector>

#include "navigation/map/OrvaneNodeBase.h"

namespace navigation {

class OrvaneNode;

struct OrvaneNodeFile : OrvaneNodeBase {
    std::uint32_t Id = 0;
    // The merge-square parent's id, 0 for none.
    std::uint32_t Parent = 0;
    std::uint8_t Size = 1;
    // Linked node ids in the order the search visits them; absent for a record without links.
    std::optional<std::vector<std::uint32_t>> Links;

    OrvaneNodeFile() = default;
    // Copies the node; its links become a new list, the most recently linked node first.
    explicit OrvaneNodeFile(const OrvaneNode& node);

    bool operator==(const OrvaneNodeFile&) const = default;
};

}  // namespace navigation
