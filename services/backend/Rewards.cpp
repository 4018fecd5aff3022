/*
 * Credits one request by trying three cases in a fixed order: an unclaimed award of the amount, an
 * award already claimed for it, then the advert reward. The first that fits decides the reply, so
 * one request pays once at most.
 */
#include "services/backend/Rewards.h"

#include "services/backend/Database.h"
#include "services/backend/Players.h"
#include "services/backend/Speedruns.h"

namespace backend {

Reply Rewards::addMoney(const FormFields& form) {
    auto amount = form.integer("Money");
    auto player = players_.byField(form, "PlayerID");
    if (!amount || !player || *amount <= 0) return Reply::refused();
    auto places = speedruns_.finishedPlaces(player->id);

    // Places come latest event first, so of two equal unclaimed awards the newer is paid first.
    for (const auto& place : places) {
        if (place.claimed || place.award != *amount) continue;
        Transaction transaction(db_);
        speedruns_.markClaimed(place.eventId, player->id, *amount);
        players_.credit(player->id, *amount);
        transaction.commit();
        return Reply::json(Players::record(*players_.find(player->id)));
    }
    // An unclaimed place holds an empty optional, which equals no amount.
    for (const auto& place : places)
        if (place.claimed == *amount) return Reply::json(Players::record(*player));

    if (*amount != kAdvertReward) return Reply::refused();
    std::int64_t now = clock_();
    // After a credit at 100, a request at 129 gets the record unchanged, and one at 130 is paid.
    if (player->lastAdvertCredit != 0 && now - player->lastAdvertCredit < kAdvertRepeatSeconds)
        return Reply::json(Players::record(*player));
    Transaction transaction(db_);
    players_.credit(player->id, *amount);
    players_.setLastAdvertCredit(player->id, now);
    transaction.commit();
    return Reply::json(Players::record(*players_.find(player->id)));
}

}  // namespace backend
