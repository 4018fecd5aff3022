#pragma once
// The player record in the preference store: `playerData` holds the Base64 text of the reply body exactly as it
// arrived, never a re-serialised record; "" means nobody has signed in on this device.

#include <optional>
#include <string_view>

#include "frontend/backend/AuthenticationManager.h"

namespace frontend {

class PlayerRecord {
public:
    static constexpr std::string_view kKey = "playerData";

    // Stores the reply body as the player record (Base64 of its bytes).
    static void store(std::string_view replyBody);
    // True when a record is stored.
    static bool isStored();
    // The stored record, decoded and parsed afresh on every call; absent when none is stored or it does not parse.
    static std::optional<AuthenticationManager::PlayerData> load();
    // A player record text: a JSON object with every field of the record, each of its type. Absent otherwise.
    static std::optional<AuthenticationManager::PlayerData> parse(std::string_view text);
};

}  // namespace frontend
