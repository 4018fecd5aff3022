#pragma once
// Copying a published pack's share code, as the pack manager and the workshop page do it.

#include <cstdint>

namespace frontend {

// Puts "Pub" + the encoded server id + "end" on the clipboard and flashes the menu's "copied" hint (faded in over
// 0.6 s, then out over 0.6 s); without a menu only the clipboard is set.
void copyShareCode(std::int32_t serverId);

}  // namespace frontend
