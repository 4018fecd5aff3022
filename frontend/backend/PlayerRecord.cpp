/*
 * Keeps the player's reply body as Base64 in the preference store and turns it back into a typed
 * record on each load, with nothing cached between calls.
 */
#include "frontend/backend/PlayerRecord.h"

#include <nlohmann/json.hpp>

#include "engine/json/Parse.h"
#include "engine/json/Record.h"
#include "engine/prefs/Preferences.h"
#include "frontend/backend/VLUtilitu.h"

namespace frontend {

void PlayerRecord::store(std::string_view replyBody) {
    engine::prefs::Preferences::store().setString(kKey, VLUtilitu::encodedString(replyBody));
}

bool PlayerRecord::isStored() { return !engine::prefs::Preferences::store().getString(kKey).empty(); }

std::optional<AuthenticationManager::PlayerData> PlayerRecord::load() {
    std::string stored = engine::prefs::Preferences::store().getString(kKey);
    if (stored.empty()) return std::nullopt;
    // Text that is no valid Base64 comes back as the word "error", which is no JSON, so the parse
    // makes it an absent record.
    return parse(VLUtilitu::decodedString(stored));
}

std::optional<AuthenticationManager::PlayerData> PlayerRecord::parse(std::string_view text) {
    using Record = AuthenticationManager::PlayerData;
    auto document = engine::json::parse<nlohmann::json>(text);
    if (!document || !document.value().is_object()) return std::nullopt;
    // A record reader keeps defaults for absent keys; a reply that lacks one is no player record.
    bool complete = true;
    engine::reflect::forEachField<Record>(
        [&](const auto& field) { complete = complete && document.value().contains(field.name); });
    if (!complete) return std::nullopt;
    // The text is read a second time, now into the typed record; a field of the wrong type fails
    // here.
    auto record = engine::json::read<Record>(text);
    if (!record) return std::nullopt;
    return std::move(record).value();
}

}  // namespace frontend
