#pragma once
// The speed-run screen of scene "Menu": the current event's board with each place's award and the time left; the
// play button starts the event's pack when no cool-down runs (an advert ends one). When an event the player took
// part in was replaced by a new one, the finished board shows instead, with the player's award to claim.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "frontend/PackMapList.h"
#include "frontend/menu/CellSource.h"
#include "level/workshop/PackData.h"

namespace frontend {

class Speedrun : public engine::Behaviour, public CellSource {
public:
    // The current event.
    struct MyData {
        std::int32_t id = 0;
        std::string Save;
        std::int32_t TimeEnd = 0;  // server Unix seconds
        std::int32_t TimeNow = 0;  // the server's clock when it answered
        std::int32_t TimeStart = 0;
        std::int32_t MapID = 0;  // the event pack's server id
        ENGINE_REFLECT(MyData, id, Save, TimeEnd, TimeNow, TimeStart, MapID)
    };
    // One board row; rows come in place order.
    struct IventSpeedrunData {
        std::int32_t id = 0;
        std::int32_t PlayerID = 0;
        std::string Name;
        float Time = 0;  // seconds
        ENGINE_REFLECT(IventSpeedrunData, id, PlayerID, Name, Time)
    };
    struct SaveDataJSON {
        std::vector<Speedrun::IventSpeedrunData> IventSpeedrunData;
        ENGINE_REFLECT(SaveDataJSON, IventSpeedrunData)
    };

    static constexpr const char* kLastEventKey = "LastIventSpeed";
    static constexpr std::int64_t kCooldownSeconds = 3600;

    // The screen that woke last; absent once it is destroyed.
    static engine::Ref<Speedrun> speedrun;

    // Scene values.
    engine::Ref<engine::Text> NagradaViev;       // the award to claim
    engine::Ref<engine::GameObject> TakeReward;  // the claim button
    engine::Ref<engine::RecyclingList> Leaderboard;
    engine::Ref<engine::RecyclingList> AwardBoard;  // the finished event's board
    engine::Ref<engine::GameObject> item;           // the row template
    engine::Ref<engine::Text> TimeViev;             // time left in the event
    engine::Ref<engine::Text> TimeEnergyViev;       // cool-down left
    engine::Ref<engine::Image> EnergyViev;          // the cool-down bar
    engine::Ref<engine::GameObject> ButtonVievAdd;  // the advert that ends the cool-down
    engine::Ref<engine::GameObject> ButtonVievPlay;

    // Run-time values.
    SaveDataJSON IventSpeedrunDatas;  // the board loaded last
    std::vector<std::int32_t> Awards;
    MyData data;
    std::int64_t startTime = 0;  // local UTC seconds when the event arrived; 0 before
    std::int64_t unixTime = 0;   // seconds since then
    std::int32_t Nagrada = 0;
    std::int32_t LastTimeIventSpeedrun = 0;  // server seconds until which starting cools down
    level::PackDataList Saving;              // the event pack
    SaveDataSlot SavingMapData;

    ENGINE_REFLECT(Speedrun, NagradaViev, TakeReward, Leaderboard, AwardBoard, item, TimeViev, TimeEnergyViev,
                   EnergyViev, ButtonVievAdd, ButtonVievPlay)

    // Becomes `speedrun`, reads the cool-down and listens to player-record updates; takes "OpenSpeedrun", "MapLoad"
    // and "PickUPNagrada" as messages.
    void awake() override;
    // Both boards drawn from this screen, empty.
    void onEnable() override;
    void update() override;
    void onDestroy() override;

    void OpenSpeedrun();
    void MapLoad();
    void PickUPNagrada();
    // Reads the cool-down from the stored player record again.
    void UpdatePlayerDate();

    engine::Coroutine IventSpeedrunLoadDataCarutina();
    engine::Coroutine LoadIventSpeedrunCarutina();
    engine::Coroutine LoadIventSpeedrunNagradaCarutina();
    engine::Coroutine AddMoney(std::int32_t award);
    engine::Coroutine MapLoadCarutina();
    // Downloads the event pack into the pack cache under the pack's own key, which it makes the pack to play;
    // the key's old record is deleted first, so a half-done download never passes for a complete one.
    engine::Coroutine LoadMapsData();
    engine::Coroutine LastTimeIventSpeedrunUpdate();

    // The award of each place of a board of `rows` rows, first place first.
    static std::vector<std::int32_t> awardsOf(std::size_t rows);
    // Hours, minutes and seconds of a span ("00:30:00"); whole days are not shown.
    static std::string spanText(std::int64_t seconds);
    // The signed-in player's id; 0 without a record.
    static std::int32_t playerId();

private:
    bool readBoard(const std::string& json);
    engine::Event<>::Handle playerHandle_ = 0;
};

}  // namespace frontend
