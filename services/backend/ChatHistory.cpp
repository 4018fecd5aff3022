/*
 * Stores chat lines in the database and returns the latest ones as a JSON array.
 */
#include "services/backend/ChatHistory.h"

#include <nlohmann/json.hpp>

#include "engine/text/Utf8.h"
#include "services/backend/Database.h"

namespace backend {

Reply ChatHistory::download(const FormFields& form) {
    if (!form.has("PlayerID")) return Reply::refused();
    // The inner query picks the newest rows and the outer one puts them back in ascending order:
    // of ids 1 to 250 it returns 151 to 250.
    auto rows = db_.prepare(
        "SELECT sender, text FROM (SELECT id, sender, text FROM chat ORDER BY id DESC LIMIT ?) ORDER BY id");
    rows.bind(kKeptLines);
    auto list = nlohmann::ordered_json::array();
    while (rows.step()) {
        nlohmann::ordered_json line;
        line["SenderName"] = rows.text(0);
        line["Text"] = rows.text(1);
        list.push_back(std::move(line));
    }
    return Reply::json(list.dump());
}

bool ChatHistory::append(const std::string& sender, const std::string& text) {
    // dump() in download throws on invalid UTF-8, so one such line would make downloads fail for
    // as long as it is among the newest.
    if (!engine::text::isValidUtf8(sender) || !engine::text::isValidUtf8(text)) return false;
    db_.prepare("INSERT INTO chat(sender, text) VALUES(?, ?)").bind(sender, text).run();
    return true;
}

}  // namespace backend
