/*
 * Keeps player accounts in one table and answers requests with the account's JSON record. A
 * request is resolved to a row either by the sign-in ids or by a numeric id field, and both ways
 * go through the same row reader. Methods that change an account write with SQL and then read the
 * row again for the reply, so a Player value is a snapshot and never the live state. Other classes
 * use the lookups and the credit methods directly.
 */
#include "services/backend/Players.h"

#include <nlohmann/json.hpp>

#include "services/backend/Database.h"
#include "services/backend/NameRules.h"

namespace backend {
namespace {

// readPlayer takes these columns by position, so a column added or moved here must be changed
// there too.
constexpr const char* kColumns = "id, google_id, mobile_id, name, money, slots, cooldown_until, last_advert_credit";

// Reads the first row only. The sign-in queries sort by id, so among several matching accounts the
// oldest id wins every time.
std::optional<Player> readPlayer(Statement& statement) {
    if (!statement.step()) return std::nullopt;
    Player p;
    p.id = statement.integer(0);
    p.googleId = statement.text(1);
    p.mobileId = statement.text(2);
    p.name = statement.text(3);
    p.money = statement.integer(4);
    p.slots = statement.integer(5);
    p.cooldownUntil = statement.integer(6);
    p.lastAdvertCredit = statement.integer(7);
    return p;
}

}  // namespace

std::optional<Player> Players::find(std::int64_t id) {
    auto statement = db_.prepare(std::string("SELECT ") + kColumns + " FROM players WHERE id = ?");
    statement.bind(id);
    return readPlayer(statement);
}

std::optional<Player> Players::byField(const FormFields& form, const std::string& field) {
    auto id = form.integer(field);
    if (!id) return std::nullopt;
    return find(*id);
}

// An account made with a game account is found by it on any device; one made without it only by its device.
std::optional<Player> Players::bySignInIds(const std::string& googleId, const std::string& mobileId) {
    if (!googleId.empty()) {
        auto statement =
            db_.prepare(std::string("SELECT ") + kColumns + " FROM players WHERE google_id = ? ORDER BY id");
        statement.bind(googleId);
        return readPlayer(statement);
    }
    auto statement = db_.prepare(std::string("SELECT ") + kColumns +
                                 " FROM players WHERE google_id = '' AND mobile_id = ? ORDER BY id");
    statement.bind(mobileId);
    return readPlayer(statement);
}

// The time of the last advert credit is left out, so the client doesn't receive it.
std::string Players::record(const Player& p) {
    nlohmann::ordered_json json;
    json["id"] = p.id;
    json["GoogleID"] = p.googleId;
    json["MobileID"] = p.mobileId;
    json["PlayerName"] = p.name;
    json["Money"] = p.money;
    json["MapsSlotCount"] = p.slots;
    json["LastTimeIventSpeedrun"] = p.cooldownUntil;
    return json.dump();
}

Reply Players::signIn(const FormFields& form) {
    auto googleId = form.text("GoogleID");
    auto mobileId = form.text("MobileID");
    if (!googleId || !mobileId || (googleId->empty() && mobileId->empty())) return Reply::refused();
    auto player = bySignInIds(*googleId, *mobileId);
    // Kept apart from a refusal: the request was well formed, but no account exists yet.
    if (!player) return Reply::text("notFound");
    return Reply::json(record(*player));
}

Reply Players::registerAccount(const FormFields& form) {
    auto googleId = form.text("GoogleID");
    auto mobileId = form.text("MobileID");
    auto name = form.text("Name");
    if (!googleId || !mobileId || !name || (googleId->empty() && mobileId->empty())) return Reply::refused();
    if (!isPlayerName(*name)) return Reply::refused();
    // A repeated registration (its first reply was lost) finds the account it made.
    if (bySignInIds(*googleId, *mobileId)) return Reply::ok();
    // Money, slots and the other columns are not named, so a new account starts with the table's
    // defaults.
    db_.prepare("INSERT INTO players(google_id, mobile_id, name) VALUES(?, ?, ?)")
        .bind(*googleId, *mobileId, *name)
        .run();
    return Reply::ok();
}

Reply Players::buySlot(const FormFields& form) {
    auto player = byField(form, "PlayerID");
    if (!player) return Reply::refused();
    // A balance of exactly 200 is enough and leaves 0; 199 is not.
    if (player->money < kSlotPrice) return Reply::text("NOMoney");
    // One statement takes the money and adds the slot, so neither can happen without the other.
    db_.prepare("UPDATE players SET money = money - ?, slots = slots + 1 WHERE id = ?")
        .bind(kSlotPrice, player->id)
        .run();
    // The player read above still holds the old money and slots, hence the new lookup.
    return Reply::json(record(*find(player->id)));
}

Reply Players::startCooldown(const FormFields& form) { return setCooldown(form, true); }

Reply Players::endCooldown(const FormFields& form) { return setCooldown(form, false); }

Reply Players::setCooldown(const FormFields& form, bool start) {
    auto player = byField(form, "PlayerID");
    if (!player) return Reply::refused();
    // Stores the moment the cool-down ends: started at 1000 it ends at 4600. Starting again counts
    // from the present and does not add up; 0 means ended.
    std::int64_t until = start ? clock_() + kCooldownSeconds : 0;
    db_.prepare("UPDATE players SET cooldown_until = ? WHERE id = ?").bind(until, player->id).run();
    return Reply::json(record(*find(player->id)));
}

void Players::credit(std::int64_t id, std::int64_t amount) {
    // Adds to the stored balance instead of writing one computed earlier. An id without an account
    // changes no row, and the caller isn't told.
    db_.prepare("UPDATE players SET money = money + ? WHERE id = ?").bind(amount, id).run();
}

void Players::setLastAdvertCredit(std::int64_t id, std::int64_t when) {
    db_.prepare("UPDATE players SET last_advert_credit = ? WHERE id = ?").bind(when, id).run();
}

}  // namespace backend
