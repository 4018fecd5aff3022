#pragma once
// Colour texts of stored records: "#" and six upper-case hexadecimal digits RRGGBB; alpha is not stored.

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine::text {

// Channels are 0..1; each is multiplied by 255, rounded half to even and clamped to 0..255 (NaN gives 0).
// Alpha is left out.
std::string colourText(Color colour);

// Reads "#" and exactly six hexadecimal digits of either case into red, green, blue in 0..1, with alpha 1.
// Absent on any other text.
std::optional<Color> parseColourText(std::string_view text);

}  // namespace engine::text
