#pragma once
// What the back end accepts as names. The client cleans names the same way before it posts them, so a name that
// breaks these rules did not come from the game and is refused.

#include <string_view>

namespace backend {

// A player name: 1 to 15 letters, digits, underscores and blanks (Unicode classes), at least one of them no blank.
bool isPlayerName(std::string_view name);

// A pack name: not empty, and no rich-text tag other than colour tags.
bool isPackName(std::string_view name);

}  // namespace backend
