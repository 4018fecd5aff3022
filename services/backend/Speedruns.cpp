/*
 * Keeps speed-run events, times and claimed awards in the database and works out the rest on
 * request. No timer runs: an event is current while time_start <= now < time_end and finished once
 * time_end <= now, so it is never both. Asking for the current event or its board may start a new
 * event through currentEvent, while sending a time may not. The order that board() gives decides
 * the places, and finishedPlaces matches it index by index with the amounts from awards().
 */
#include "services/backend/Speedruns.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "services/backend/Database.h"
#include "services/backend/Packs.h"
#include "services/backend/Players.h"

namespace backend {

std::vector<std::int32_t> Speedruns::awards(std::size_t rows) {
    // The client's rule: a pool of 200 per row; each place takes pool / rows of what is left, times 1.5,
    // rounded in single precision with halves to even (the default rounding mode).
    std::vector<std::int32_t> out;
    auto n = static_cast<std::int64_t>(rows);
    std::int64_t pool = 200 * n;
    // For 3 rows the pool is 600: the shares 200, 133 and 89 pay 300, 200 (from 199.5) and 134
    // (from 133.5). With no rows the loop body never runs, so there is no division by zero.
    for (std::int64_t i = 0; i < n; ++i) {
        std::int64_t share = pool / n;
        out.push_back(static_cast<std::int32_t>(std::nearbyint(static_cast<float>(share) * 1.5f)));
        // The share leaves the pool without the 1.5 factor, so the amounts paid add up to more
        // than the pool.
        pool -= share;
    }
    return out;
}

std::optional<Speedruns::Event> Speedruns::currentEvent(bool startOne) {
    // Read once, so that the stored event and the returned one carry the same times.
    std::int64_t now = clock_();
    auto row = db_.prepare(
        "SELECT id, pack_id, time_start, time_end FROM events WHERE time_start <= ? AND time_end > ? ORDER BY id DESC "
        "LIMIT 1");
    row.bind(now, now);
    if (row.step()) return Event{row.integer(0), row.integer(1), row.integer(2), row.integer(3)};
    if (!startOne) return std::nullopt;
    // From here the call writes: it inserts an event unless there is no pack to run it on.
    auto pack = packs_.mostPlayed();
    if (!pack) return std::nullopt;
    db_.prepare("INSERT INTO events(pack_id, time_start, time_end) VALUES(?, ?, ?)")
        .bind(*pack, now, now + kEventSeconds)
        .run();
    return Event{db_.lastInsertId(), *pack, now, now + kEventSeconds};
}

std::vector<Speedruns::Row> Speedruns::board(std::int64_t eventId) {
    // Equal times are ordered by row id, so the order is the same on each call, as the awards
    // need. The inner join leaves out times whose player has no row.
    auto rows = db_.prepare(
        "SELECT t.id, t.player_id, p.name, t.time FROM event_times t JOIN players p ON p.id = t.player_id "
        "WHERE t.event_id = ? ORDER BY t.time ASC, t.id ASC");
    rows.bind(eventId);
    std::vector<Row> out;
    while (rows.step()) out.push_back({rows.integer(0), rows.integer(1), rows.text(2), rows.real(3)});
    return out;
}

std::string Speedruns::boardJson(const std::vector<Row>& rows) {
    // The ordered type writes the keys in the order they are set below; an empty board gives "[]".
    auto list = nlohmann::ordered_json::array();
    for (const Row& r : rows) {
        nlohmann::ordered_json row;
        row["id"] = r.id;
        row["PlayerID"] = r.playerId;
        row["Name"] = r.name;
        row["Time"] = static_cast<float>(r.time);
        list.push_back(std::move(row));
    }
    return list.dump();
}

Reply Speedruns::currentEventData(const FormFields& form) {
    if (!players_.byField(form, "PlayerID")) return Reply::refused();
    auto event = currentEvent(true);
    if (!event) return Reply::refused();
    nlohmann::ordered_json data;
    data["id"] = event->id;
    data["Save"] = "";
    data["TimeEnd"] = event->end;
    data["TimeNow"] = clock_();
    data["TimeStart"] = event->start;
    data["MapID"] = event->packId;
    return Reply::json(data.dump());
}

Reply Speedruns::currentBoard(const FormFields& form) {
    if (!players_.byField(form, "PlayerID")) return Reply::refused();
    auto event = currentEvent(true);
    if (!event) return Reply::refused();
    return Reply::json(boardJson(board(event->id)));
}

Reply Speedruns::finishedBoard(const FormFields& form) {
    auto eventId = form.integer("LastIventSpeed");
    if (!players_.byField(form, "PlayerID") || !eventId) return Reply::refused();
    auto event = db_.prepare("SELECT time_end FROM events WHERE id = ?");
    event.bind(*eventId);
    // A running event is refused because its places can still change.
    if (!event.step() || event.integer(0) > clock_()) return Reply::refused();
    return Reply::json(boardJson(board(*eventId)));
}

Reply Speedruns::recordTime(const FormFields& form) {
    auto player = players_.byField(form, "PlayerID");
    auto seconds = form.number("Time");
    if (!player || !form.has("Name") || !seconds || *seconds <= 0) return Reply::refused();
    // A time that arrives after the event ended is refused; it must not open a new event.
    auto event = currentEvent(false);
    if (!event) return Reply::refused();
    // The board shows the account's name; a repeated finish keeps the better time.
    db_.prepare(
           "INSERT INTO event_times(event_id, player_id, time) VALUES(?, ?, ?) "
           "ON CONFLICT(event_id, player_id) DO UPDATE SET time = MIN(time, excluded.time)")
        .bind(event->id, player->id, static_cast<double>(*seconds))
        .run();
    return Reply::ok();
}

Reply Speedruns::control(const FormFields& form) {
    auto action = form.text("Action");
    if (!action || (*action != "open" && *action != "close")) return Reply::refused();
    std::optional<std::int32_t> pack;
    std::optional<std::int32_t> seconds;
    // The input is checked in full before the running event is touched, so a refused "open" leaves
    // that event going.
    if (*action == "open") {
        pack = form.integer("MapID");
        seconds = form.integer("Seconds");
        if (!pack || !seconds || *seconds <= 0 || !packs_.isPublished(*pack)) return Reply::refused();
    }
    std::int64_t now = clock_();
    Transaction transaction(db_);
    // Setting time_end to now finishes the event at once, since currentEvent wants time_end > now.
    // A new event may therefore start at the same instant without overlapping it.
    db_.prepare("UPDATE events SET time_end = ? WHERE time_start <= ? AND time_end > ?").bind(now, now, now).run();
    if (pack)
        db_.prepare("INSERT INTO events(pack_id, time_start, time_end) VALUES(?, ?, ?)")
            .bind(static_cast<std::int64_t>(*pack), now, now + *seconds)
            .run();
    transaction.commit();
    return Reply::ok();
}

std::vector<Speedruns::Place> Speedruns::finishedPlaces(std::int64_t playerId) {
    // The join on event_times keeps only events this player has a time in. The left join also
    // keeps those with no award recorded; their amount is null and leaves `claimed` empty.
    auto events = db_.prepare(
        "SELECT e.id, a.amount FROM events e JOIN event_times t ON t.event_id = e.id AND t.player_id = ? "
        "LEFT JOIN awards a ON a.event_id = e.id AND a.player_id = ? WHERE e.time_end <= ? ORDER BY e.id DESC");
    events.bind(playerId, playerId, clock_());
    std::vector<Place> places;
    while (events.step()) {
        Place place;
        place.eventId = events.integer(0);
        if (!events.isNull(1)) place.claimed = static_cast<std::int32_t>(events.integer(1));
        std::vector<Row> rows = board(place.eventId);
        // One amount per board row, so index i below is valid in both vectors.
        std::vector<std::int32_t> paid = awards(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].playerId == playerId) place.award = paid[i];
        places.push_back(place);
    }
    return places;
}

// Records the amount only and credits nothing itself; finishedPlaces reports it as claimed from
// then on.
void Speedruns::markClaimed(std::int64_t eventId, std::int64_t playerId, std::int32_t amount) {
    db_.prepare("INSERT INTO awards(event_id, player_id, amount) VALUES(?, ?, ?)")
        .bind(eventId, playerId, amount)
        .run();
}

}  // namespace backend
