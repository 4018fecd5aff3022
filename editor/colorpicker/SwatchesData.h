#pragma once
// The swatch file of the colour picker: entry i is the colour of swatch button i. SwatchNumber is the button the
// player saved the entry from, kept in the file and read by nothing.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"

namespace editor {

struct SwatchesData {
    struct SwatchData {
        std::int32_t SwatchNumber = 0;
        engine::Color SwatchColor;

        ENGINE_REFLECT(SwatchData, SwatchNumber, SwatchColor)
    };

    std::vector<SwatchData> Swatches;

    ENGINE_REFLECT(SwatchesData, Swatches)
};

}  // namespace editor
