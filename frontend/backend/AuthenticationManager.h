#pragma once
// The start-up controller's records. `PlayerData` is the player's account as the back end sends it; every
// subsystem reads it from the preference store through PlayerRecord.

#include <cstdint>
#include <string>

#include "engine/reflect/Reflect.h"

namespace frontend {

class AuthenticationManager {
public:
    struct PlayerData {
        std::int32_t id = 0;   // the account id, sent as `PlayerID` or `ID`
        std::string GoogleID;  // the game account the account was made with
        std::string MobileID;  // the device it was made on
        std::string PlayerName;
        std::int32_t Money = 0;
        std::int32_t MapsSlotCount = 0;          // local pack slots owned
        std::int32_t LastTimeIventSpeedrun = 0;  // server Unix seconds until which a new speed-run attempt cools down
        ENGINE_REFLECT(PlayerData, id, GoogleID, MobileID, PlayerName, Money, MapsSlotCount, LastTimeIventSpeedrun)
    };
};

}  // namespace frontend
