#pragma once
// Player accounts: sign-in, registration, the player record, pack slots and the speed-run cool-down.

#include <cstdint>
#include <optional>
#include <string>

#include "services/backend/Clock.h"
#include "services/backend/FormFields.h"
#include "services/backend/Reply.h"

namespace backend {

class Database;

struct Player {
    std::int64_t id = 0;
    std::string googleId;
    std::string mobileId;
    std::string name;
    std::int64_t money = 0;
    std::int64_t slots = 0;
    std::int64_t cooldownUntil = 0;
    std::int64_t lastAdvertCredit = 0;
};

class Players {
public:
    static constexpr std::int64_t kSlotPrice = 200;
    static constexpr std::int64_t kCooldownSeconds = 3600;

    Players(Database& db, const Clock& clock) : db_(db), clock_(clock) {}

    // /Avtorization: the record, or "notFound".
    Reply signIn(const FormFields& form);
    // /Registration: "ok" once an account exists for these ids (also when it existed already).
    Reply registerAccount(const FormFields& form);
    // /AddSlotMap: "NOMoney", or the record after buying one more slot.
    Reply buySlot(const FormFields& form);
    // /LastTimeIventSpeedrunUpdate and /LastTimeIventSpeedrunReset: the record with the cool-down started or ended.
    Reply startCooldown(const FormFields& form);
    Reply endCooldown(const FormFields& form);

    // The account named by an int field; absent when the field is bad or no such account exists.
    std::optional<Player> byField(const FormFields& form, const std::string& field);
    std::optional<Player> find(std::int64_t id);
    // The player record as the client stores it.
    static std::string record(const Player& player);
    void credit(std::int64_t id, std::int64_t amount);
    void setLastAdvertCredit(std::int64_t id, std::int64_t when);

private:
    std::optional<Player> bySignInIds(const std::string& googleId, const std::string& mobileId);
    Reply setCooldown(const FormFields& form, bool start);

    Database& db_;
    const Clock& clock_;
};

}  // namespace backend
