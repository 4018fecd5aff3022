#pragma once
// The navigation map file's encoding: one OrvaneMap message is the whole file, with no header or length prefix.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "navigation/map/OrvaneMapLayerManager.h"
#include "navigation/map/OrvaneNodeFile.h"

namespace navigation {

// The stored fields of a map, as the file holds them.
struct NavigationMapContents {
    std::optional<std::string> Name;
    std::unique_ptr<OrvaneMapLayerManager> Layers;
    std::optional<std::vector<OrvaneNodeFile>> SaveNode;
};

class NavigationMapCodec {
public:
    // Fields in ascending number; zero, false, absent and empty values are left out except the layer fields whose
    // default is not zero (IsWalkable, HeightWalkable, Transparent, Cost), which are always written.
    static std::vector<std::uint8_t> Encode(const std::optional<std::string>& name, const OrvaneMapLayerManager* layers,
                                            const std::optional<std::vector<OrvaneNodeFile>>& records);

    // Reads a whole file. Absent fields keep the record defaults; unknown fields are skipped; a file without a
    // layer table gives an empty table, one without records no record list. Fails, leaving contents as they were,
    // when the bytes do not decode or a number does not fit its field.
    static engine::Result<> Decode(std::span<const std::uint8_t> bytes, NavigationMapContents& contents);
};

}  // namespace navigation
