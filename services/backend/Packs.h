#pragma once
// Published map packs: the three-step publish, map and dialogue downloads, the workshop list with play counts and
// grades, and the recovery list of a player's own packs. A publish is staged as a draft and replaces the
// published pack only when it is complete, so a publish that stops half-way changes nothing others can see.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/Clock.h"
#include "services/backend/FormFields.h"
#include "services/backend/Reply.h"
#include "services/backend/Statement.h"

namespace backend {

class Database;
class Players;

class Packs {
public:
    Packs(Database& db, Players& players, const Clock& clock) : db_(db), players_(players), clock_(clock) {}

    Reply beginPublish(const FormFields& form);    // /UploadPackBD: "year|month"
    Reply uploadMap(const FormFields& form);       // /UploadMap: "ok"
    Reply endPublish(const FormFields& form);      // /UploadEnd: the pack's id
    Reply downloadMap(const FormFields& form);     // /DownloadMap: the map record
    Reply downloadDialog(const FormFields& form);  // /DownloadDialog: the dialogue record
    Reply list(const FormFields& form);            // /DownloadListWorkshop: a page or one pack
    Reply addPlayCount(const FormFields& form);    // /AddPlayCount: "ok"
    Reply grade(const FormFields& form);           // /MapGrade: "ok"
    Reply recovery(const FormFields& form);        // /MapsRecoveryID: the player's packs

    // The published pack opened most often (the lowest id among equals); absent when none is published.
    std::optional<std::int64_t> mostPlayed();
    // True when a pack of this id is published.
    bool isPublished(std::int64_t packId);

private:
    std::optional<std::int64_t> publishedId(const FormFields& form);
    Reply download(const FormFields& form, const char* column);
    Statement selectListed(const char* rest);
    static std::string listedJson(Statement& rows);

    Database& db_;
    Players& players_;
    const Clock& clock_;
};

}  // namespace backend
