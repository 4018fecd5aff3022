/*
 * Stores voice lines and serves a generated tone as the recording of each. makeVoice saves the
 * line under a new random file id, voiceAddress turns a known id and bot into an address, and
 * recording answers the file name at the end of that address. No audio is stored: the WAV is made
 * from the saved text and gender on each request.
 */
#include "services/backend/Voices.h"

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/text/Utf8.h"
#include "services/backend/Database.h"
#include "services/backend/WavTone.h"

namespace backend {
namespace {

constexpr std::size_t kFileIdLength = 32;

std::string newFileId() {
    // One generator per thread, seeded on first use, so concurrent calls need no lock.
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < kFileIdLength; ++i) id.push_back(kHex[random() % 16]);
    return id;
}

// Accepts exactly the form newFileId produces; upper-case hex digits are refused.
bool isFileId(std::string_view id) {
    return id.size() == kFileIdLength &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Anything but "she" gives 2, so makeVoice checks the gender before calling this.
int botFor(const std::string& gender) { return gender == "she" ? 1 : 2; }

}  // namespace

Reply Voices::makeVoice(const FormFields& form) {
    auto text = form.text("text");
    auto gender = form.text("gender");
    auto language = form.text("language");
    if (!text || text->empty() || !gender || !language) return Reply::refused();
    if ((*gender != "she" && *gender != "he") || (*language != "RU" && *language != "EN")) return Reply::refused();
    std::string fileId = newFileId();
    db_.prepare("INSERT INTO voices(file_id, bot_id, text, gender, language) VALUES(?, ?, ?, ?, ?)")
        .bind(fileId, botFor(*gender), *text, *gender, *language)
        .run();
    nlohmann::ordered_json reply;
    reply["Data"]["Bot_id"] = botFor(*gender);
    reply["Data"]["file_id"] = fileId;
    return Reply::json(reply.dump());
}

Reply Voices::voiceAddress(const FormFields& form, std::string_view origin) {
    auto botId = form.integer("BotID");
    auto fileId = form.text("FileID");
    if (!botId || !fileId || !isFileId(*fileId)) return Reply::refused();
    // The editor also names the map being edited; when it does, the fields must be well formed.
    bool fromEditor = form.has("PlayerID") || form.has("MapSlot") || form.has("MapSlotID");
    if (fromEditor && (!form.integer("PlayerID") || !form.integer("MapSlot") || !form.has("MapSlotID")))
        return Reply::refused();
    // The bot must match too: the id of a "she" line is refused with BotID 2.
    auto voice = db_.prepare("SELECT 1 FROM voices WHERE file_id = ? AND bot_id = ?");
    voice.bind(*fileId, *botId);
    if (!voice.step()) return Reply::refused();
    // The ".wav" ending is what recording() requires and strips.
    return Reply::text(std::string(origin) + std::string(kPathPrefix) + *fileId + ".wav");
}

std::optional<std::string> Voices::recording(std::string_view fileName) {
    if (!fileName.ends_with(".wav")) return std::nullopt;
    std::string_view fileId = fileName.substr(0, fileName.size() - 4);
    if (!isFileId(fileId)) return std::nullopt;
    auto voice = db_.prepare("SELECT text, gender FROM voices WHERE file_id = ?");
    voice.bind(fileId);
    if (!voice.step()) return std::nullopt;
    // 0.06 seconds per character: 20 characters last 1.2 seconds, 8 are raised from 0.48 to 0.5
    // and 84 are cut from 5.04 to 5. Code points are counted because a Cyrillic letter takes two
    // bytes in UTF-8 and would count double.
    double seconds = std::clamp(0.06 * static_cast<double>(engine::text::codePointCount(voice.text(0))), 0.5, 5.0);
    return wavTone(seconds, voice.text(1) == "she" ? 440.0 : 220.0);
}

}  // namespace backend
