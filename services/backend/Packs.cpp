/*
 * Takes packs from staged upload to publication and serves them to players. beginPublish stores a
 * draft with its map list and version, uploadMap adds the listed maps one by one, and endPublish
 * moves the complete draft into the published tables. The year and month handed out at the start
 * tie these steps together and are asked for again by downloads. Listing, counting, grading and
 * recovery work on the published rows alone. State is kept in the database, not in this class, so
 * the steps of a publish may come as separate requests.
 */
#include "services/backend/Packs.h"

#include <algorithm>
#include <ctime>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "services/backend/Database.h"
#include "services/backend/NameRules.h"
#include "services/backend/Players.h"

namespace backend {
namespace {

// The map ids of a pack map list {"slotSave":[{"mapID":1,"mapName":"Map-1"}, ...]}: absent unless it has at
// least one map, every id is a 32-bit int given once and every name is text.
std::optional<std::vector<std::int32_t>> mapIds(const std::string& json) {
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next line
    // turns into a refusal.
    auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    auto list = document.find("slotSave");
    if (list == document.end() || !list->is_array() || list->empty()) return std::nullopt;
    std::vector<std::int32_t> ids;
    std::set<std::int64_t> seen;
    for (const auto& entry : *list) {
        if (!entry.is_object()) return std::nullopt;
        auto id = entry.find("mapID");
        auto name = entry.find("mapName");
        if (id == entry.end() || !id->is_number_integer() || name == entry.end() || !name->is_string())
            return std::nullopt;
        // Read at 64 bits so that an id such as 2147483648 is refused by the range check instead
        // of being cut to 32 bits.
        auto value = id->get<std::int64_t>();
        if (value < INT32_MIN || value > INT32_MAX || !seen.insert(value).second) return std::nullopt;
        ids.push_back(static_cast<std::int32_t>(value));
    }
    return ids;
}

// The month is text because it is stored, sent and compared with its leading zero.
struct YearMonth {
    std::int64_t year;
    std::string month;
};

// Uses UTC, so the version doesn't depend on the server's time zone. tm_mon counts from 0 and
// tm_year from 1900: second 0 gives year 1970 and month "01".
YearMonth yearMonthOf(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    std::string month = std::to_string(utc.tm_mon + 1);
    if (month.size() < 2) month.insert(month.begin(), '0');
    return {utc.tm_year + 1900, month};
}

}  // namespace

Reply Packs::beginPublish(const FormFields& form) {
    auto player = players_.byField(form, "PlayerID");
    auto slot = form.integer("SlotPack");
    auto name = form.text("NamePack");
    auto json = form.text("JSON");
    if (!player || !slot || !form.has("PlayerName") || !name || !json) return Reply::refused();
    // Slots count from 0, so a player with 3 slots may publish to 0, 1 and 2. The map list is
    // checked here, before anything is stored, because the later steps read it back from the
    // draft.
    if (*slot < 0 || *slot >= player->slots || !isPackName(*name) || !mapIds(*json)) return Reply::refused();

    YearMonth version = yearMonthOf(clock_());
    Transaction transaction(db_);
    // Maps left by an earlier, unfinished publish must go, or endPublish would count them towards
    // the new draft and publish them. Removing them and storing the new draft share one
    // transaction, so neither takes effect alone.
    db_.prepare("DELETE FROM draft_maps WHERE player_id = ? AND slot = ?").bind(player->id, *slot).run();
    db_.prepare("INSERT OR REPLACE INTO drafts(player_id, slot, name, maps_json, year, month) VALUES(?, ?, ?, ?, ?, ?)")
        .bind(player->id, *slot, *name, *json, version.year, version.month)
        .run();
    transaction.commit();
    return Reply::text(std::to_string(version.year) + "|" + version.month);
}

Reply Packs::uploadMap(const FormFields& form) {
    auto playerId = form.integer("PlayerID");
    auto slot = form.integer("Pack");
    auto mapId = form.integer("MapID");
    auto map = form.text("SaveMap");
    auto dialog = form.text("SaveDialog");
    auto year = form.text("Year");
    auto month = form.text("Month");
    if (!playerId || !slot || !mapId || !map || !dialog || !year || !month) return Reply::refused();

    auto draft = db_.prepare("SELECT maps_json, year, month FROM drafts WHERE player_id = ? AND slot = ?");
    draft.bind(*playerId, *slot);
    if (!draft.step()) return Reply::refused();
    // Refuses a map meant for a draft of another version. Both parts are compared as text, so "3"
    // does not match a stored "03".
    if (std::to_string(draft.integer(1)) != *year || draft.text(2) != *month) return Reply::refused();
    auto ids = mapIds(draft.text(0));
    // Only ids listed in the draft get in; endPublish relies on this when it merely counts the
    // uploaded maps.
    if (!ids || std::find(ids->begin(), ids->end(), *mapId) == ids->end()) return Reply::refused();

    db_.prepare("INSERT OR REPLACE INTO draft_maps(player_id, slot, map_id, map, dialog) VALUES(?, ?, ?, ?, ?)")
        .bind(*playerId, *slot, *mapId, *map, *dialog)
        .run();
    return Reply::ok();
}

Reply Packs::endPublish(const FormFields& form) {
    auto playerId = form.integer("PlayerID");
    auto slot = form.integer("SlotPack");
    if (!playerId || !slot) return Reply::refused();
    auto draft = db_.prepare("SELECT name, maps_json, year, month FROM drafts WHERE player_id = ? AND slot = ?");
    draft.bind(*playerId, *slot);
    if (!draft.step()) return Reply::refused();
    std::string name = draft.text(0), json = draft.text(1), month = draft.text(3);
    std::int64_t year = draft.integer(2);
    auto ids = mapIds(json);
    auto uploaded = db_.prepare("SELECT COUNT(*) FROM draft_maps WHERE player_id = ? AND slot = ?");
    uploaded.bind(*playerId, *slot);
    uploaded.step();
    // Comparing counts is enough, since uploads are limited to listed ids and the list holds no id
    // twice. With three ids listed and two maps stored, the publish is refused and the draft
    // stays, so the missing map can still be sent.
    if (!ids || uploaded.integer(0) != static_cast<std::int64_t>(ids->size())) return Reply::refused();

    Transaction transaction(db_);
    // From here to the commit the pack row, its maps and the draft change together, so that no
    // reader finds a new pack row beside old maps.
    auto previous = db_.prepare("SELECT id, time FROM packs WHERE player_id = ? AND slot = ?");
    previous.bind(*playerId, *slot);
    std::int64_t now = clock_();
    std::int64_t packId = 0;
    if (previous.step()) {
        // With a stored time of 100, a publish at 100 gets 101 and one at 250 gets 250.
        packId = previous.integer(0);
        // The version stamp must change with every publish, also within one second.
        std::int64_t time = std::max(now, previous.integer(1) + 1);
        // Updating the row in place keeps the pack's id, and with it the play count and grades,
        // which are not named here.
        db_.prepare("UPDATE packs SET name = ?, maps_json = ?, year = ?, month = ?, time = ? WHERE id = ?")
            .bind(name, json, year, month, time, packId)
            .run();
        db_.prepare("DELETE FROM maps WHERE pack_id = ?").bind(packId).run();
    } else {
        db_.prepare(
               "INSERT INTO packs(player_id, slot, name, maps_json, year, month, time) VALUES(?, ?, ?, ?, ?, ?, ?)")
            .bind(*playerId, *slot, name, json, year, month, now)
            .run();
        // Must be read before the maps are inserted, as those inserts would change the last id.
        packId = db_.lastInsertId();
    }
    // Copies the maps inside the database; this has to come before the draft rows are deleted.
    db_.prepare(
           "INSERT INTO maps(pack_id, map_id, map, dialog) "
           "SELECT ?, map_id, map, dialog FROM draft_maps WHERE player_id = ? AND slot = ?")
        .bind(packId, *playerId, *slot)
        .run();
    db_.prepare("DELETE FROM draft_maps WHERE player_id = ? AND slot = ?").bind(*playerId, *slot).run();
    // With the draft gone, a further uploadMap or endPublish for this slot is refused until
    // beginPublish runs again.
    db_.prepare("DELETE FROM drafts WHERE player_id = ? AND slot = ?").bind(*playerId, *slot).run();
    transaction.commit();
    return Reply::text(std::to_string(packId));
}

// The published pack a download names by owner, slot and the version's year and month.
std::optional<std::int64_t> Packs::publishedId(const FormFields& form) {
    auto year = form.integer("Year");
    auto month = form.text("Month");
    auto playerId = form.integer("PlayerID");
    auto slot = form.integer("SlotPack");
    if (!year || !month || !playerId || !slot || !form.has("MapID")) return std::nullopt;
    auto pack = db_.prepare("SELECT id, year, month FROM packs WHERE player_id = ? AND slot = ?");
    pack.bind(*playerId, *slot);
    // A slot has only its current version: once it is published again under another month,
    // requests with the old month are refused.
    if (!pack.step() || pack.integer(1) != *year || pack.text(2) != *month) return std::nullopt;
    return pack.integer(0);
}

// The column name is pasted into the SQL because a placeholder can stand only for a value. Pass
// literals, as the two callers do, and never text from the form.
Reply Packs::download(const FormFields& form, const char* column) {
    auto packId = publishedId(form);
    auto mapId = form.integer("MapID");
    if (!packId || !mapId) return Reply::refused();
    auto map = db_.prepare(std::string("SELECT ") + column + " FROM maps WHERE pack_id = ? AND map_id = ?");
    map.bind(*packId, *mapId);
    if (!map.step()) return Reply::refused();
    return Reply::text(map.text(0));
}

Reply Packs::downloadMap(const FormFields& form) { return download(form, "map"); }

// The workshop and the event screen also send `Language`; every language gets the same record.
Reply Packs::downloadDialog(const FormFields& form) { return download(form, "dialog"); }

// The column order is a contract with listedJson, which reads by index; change both together. The
// argument must likewise be a literal, with its values left as placeholders for the caller to
// bind. The join leaves out a pack whose player row does not exist.
Statement Packs::selectListed(const char* rest) {
    return db_.prepare(std::string("SELECT p.id, p.player_id, p.slot, pl.name, p.name, p.maps_json, p.time, p.year, "
                                   "p.month, p.grade_sum, p.grade_count, p.play_count "
                                   "FROM packs p JOIN players pl ON pl.id = p.player_id ") +
                       rest);
}

std::string Packs::listedJson(Statement& rows) {
    auto list = nlohmann::ordered_json::array();
    while (rows.step()) {
        nlohmann::ordered_json pack;
        pack["id"] = rows.integer(0);
        pack["PlayerID"] = std::to_string(rows.integer(1));
        pack["SlotPack"] = rows.integer(2);
        pack["PlayerName"] = rows.text(3);
        pack["NamePack"] = rows.text(4);
        pack["MapsJson"] = rows.text(5);
        pack["Time"] = rows.integer(6);
        pack["Year"] = rows.integer(7);
        pack["Month"] = rows.text(8);
        std::int64_t grades = rows.integer(10);
        // The average grade: a sum of 9 over 2 grades gives 4.5. Without the test an ungraded pack
        // would divide 0 by 0 and give no number.
        pack["MapScore"] = grades == 0 ? 0.0 : static_cast<double>(rows.integer(9)) / static_cast<double>(grades);
        pack["PlayCount"] = rows.integer(11);
        list.push_back(std::move(pack));
    }
    return list.dump();
}

// A page names its offset and size and an empty `MapID`; a lookup names one pack by `MapID`, with or without
// the page fields.
Reply Packs::list(const FormFields& form) {
    auto mapId = form.text("MapID");
    if (!mapId) return Reply::refused();
    bool paged = form.has("LoadLimit") || form.has("LoadCount");
    // LoadLimit is the offset and LoadCount the page size: 20 and 10 give the rows 21 to 30.
    auto offset = form.integer("LoadLimit");
    auto count = form.integer("LoadCount");
    // Negative values must not reach the query, since SQLite takes a negative LIMIT as no limit.
    if (paged && (!offset || !count || *offset < 0 || *count < 0)) return Reply::refused();
    if (paged && mapId->empty()) {
        // Newest publish first.
        auto rows = selectListed("ORDER BY p.time DESC, p.id DESC LIMIT ? OFFSET ?");
        rows.bind(*count, *offset);
        return Reply::json(listedJson(rows));
    }
    auto id = form.integer("MapID");
    if (!id) return Reply::refused();
    auto rows = selectListed("WHERE p.id = ?");
    rows.bind(*id);
    std::string one = listedJson(rows);
    // A lookup that finds no pack is refused, which the workshop shows as "not found".
    if (one == "[]") return Reply::refused();
    return Reply::json(one);
}

Reply Packs::addPlayCount(const FormFields& form) {
    auto id = form.integer("MapID");
    if (!id) return Reply::refused();
    // The addition is done in SQL, so no count is read and written back. RETURNING yields a row
    // only if the pack exists, which is how an unknown id is noticed.
    auto update = db_.prepare("UPDATE packs SET play_count = play_count + 1 WHERE id = ? RETURNING id");
    update.bind(*id);
    if (!update.step()) return Reply::refused();
    // SQLite commits such an update only when the statement finishes, and stepping to the returned
    // row leaves it unfinished.
    update.run();
    return Reply::ok();
}

Reply Packs::grade(const FormFields& form) {
    auto id = form.integer("MapID");
    auto grade = form.integer("AddGrade");
    // Grades run from 1 to 5; anything else would distort the average, which is derived from the
    // sum and count stored here.
    if (!id || !grade || *grade < 1 || *grade > 5) return Reply::refused();
    auto update = db_.prepare(
        "UPDATE packs SET grade_sum = grade_sum + ?, grade_count = grade_count + 1 WHERE id = ? RETURNING id");
    update.bind(*grade, *id);
    if (!update.step()) return Reply::refused();
    update.run();
    return Reply::ok();
}

Reply Packs::recovery(const FormFields& form) {
    auto player = players_.byField(form, "ID");
    if (!player) return Reply::refused();
    auto rows =
        db_.prepare("SELECT id, slot, name, year, month, maps_json FROM packs WHERE player_id = ? ORDER BY slot");
    rows.bind(player->id);
    auto list = nlohmann::ordered_json::array();
    // A player without packs gets an empty array, not a refusal as in a lookup by list().
    while (rows.step()) {
        nlohmann::ordered_json pack;
        pack["id"] = rows.integer(0);
        pack["SlotPack"] = rows.integer(1);
        pack["NamePack"] = rows.text(2);
        pack["Year"] = rows.integer(3);
        pack["Month"] = rows.text(4);
        pack["MapsJson"] = rows.text(5);
        list.push_back(std::move(pack));
    }
    return Reply::json(list.dump());
}

std::optional<std::int64_t> Packs::mostPlayed() {
    auto row = db_.prepare("SELECT id FROM packs ORDER BY play_count DESC, id ASC LIMIT 1");
    if (!row.step()) return std::nullopt;
    return row.integer(0);
}

bool Packs::isPublished(std::int64_t packId) {
    // The query yields a row only for an existing id, so the result of step is itself the answer.
    auto row = db_.prepare("SELECT 1 FROM packs WHERE id = ?");
    row.bind(packId);
    return row.step();
}

}  // namespace backend
