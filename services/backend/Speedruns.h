#pragma once
// Speed-run events: one event runs at a time on a published pack; when it ends the next request that needs one
// starts a new event on the most played pack. Each player keeps their best time per event; the board lists the
// times fastest first and pays each place the award the client shows for it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/Clock.h"
#include "services/backend/FormFields.h"
#include "services/backend/Reply.h"

namespace backend {

class Database;
class Packs;
class Players;

class Speedruns {
public:
    static constexpr std::int64_t kEventSeconds = 7 * 24 * 3600;

    Speedruns(Database& db, Players& players, Packs& packs, const Clock& clock)
        : db_(db), players_(players), packs_(packs), clock_(clock) {}

    Reply currentEventData(const FormFields& form);  // /IventSpeedrunLoadData
    Reply currentBoard(const FormFields& form);      // /LoadIventSpeedrun
    Reply finishedBoard(const FormFields& form);     // /LoadIventSpeedrunNagrada
    Reply recordTime(const FormFields& form);        // /IventSpeedrunSendTime
    // Test control, off unless the back end is started with test controls: ends the running event at once and,
    // for "open", starts one on pack `MapID` for `Seconds` seconds. "ok"; "error" on bad input or an unknown pack.
    Reply control(const FormFields& form);  // /TestIventSpeedrun

    // The award of each place of a board of `rows` rows, first place first.
    static std::vector<std::int32_t> awards(std::size_t rows);

    // The player's places on ended events, the latest event first.
    struct Place {
        std::int64_t eventId = 0;
        std::int32_t award = 0;
        std::optional<std::int32_t> claimed;  // the amount credited for it, when it was
    };
    std::vector<Place> finishedPlaces(std::int64_t playerId);
    void markClaimed(std::int64_t eventId, std::int64_t playerId, std::int32_t amount);

private:
    struct Event {
        std::int64_t id;
        std::int64_t packId;
        std::int64_t start;
        std::int64_t end;
    };
    struct Row {
        std::int64_t id;
        std::int64_t playerId;
        std::string name;
        double time;
    };
    std::optional<Event> currentEvent(bool startOne);
    std::vector<Row> board(std::int64_t eventId);
    static std::string boardJson(const std::vector<Row>& rows);

    Database& db_;
    Players& players_;
    Packs& packs_;
    const Clock& clock_;
};

}  // namespace backend
