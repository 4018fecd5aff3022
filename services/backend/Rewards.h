#pragma once
// /AddMoney: the back end decides what it credits. It accepts only the amounts the game pays, an unclaimed
// speed-run award of exactly that amount or the advert reward of 25, and answers a repeat of a credited request
// with the record without crediting it again.

#include <cstdint>

#include "services/backend/Clock.h"
#include "services/backend/FormFields.h"
#include "services/backend/Reply.h"

namespace backend {

class Database;
class Players;
class Speedruns;

class Rewards {
public:
    static constexpr std::int32_t kAdvertReward = 25;
    // A watched advert takes longer than this, so a second credit within it is the same request sent again.
    static constexpr std::int64_t kAdvertRepeatSeconds = 30;

    Rewards(Database& db, Players& players, Speedruns& speedruns, const Clock& clock)
        : db_(db), players_(players), speedruns_(speedruns), clock_(clock) {}

    Reply addMoney(const FormFields& form);

private:
    Database& db_;
    Players& players_;
    Speedruns& speedruns_;
    const Clock& clock_;
};

}  // namespace backend
