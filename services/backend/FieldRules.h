#pragma once
// How long each posted field may be, and which fields are free text. Every other field (ids, names, numbers)
// holds no control byte at all, so no stored id or name can hide a NUL or a line break.
//   SaveMap, SaveDialog   free text, the map and dialogue records: 4 MiB
//   JSON                  free text, a pack's map list: 256 KiB
//   text                  free text, a voice line: 4 KiB
//   NamePack              a pack name with its colour tags: 256 bytes
//   GoogleID, MobileID    account and device ids: 128 bytes
//   any other field       64 bytes

#include <string_view>

namespace backend {

// True when the field may hold the (decoded) value.
bool fieldAllowed(std::string_view name, std::string_view value);

}  // namespace backend
