#pragma once
// Players on the real client library in front of the room server, and the way two of them meet in one room.

#include <initializer_list>

#include "tests/services_roomserver/Player.h"
#include "tests/services_roomserver/ServerFixture.h"

namespace roomserver::testing {

class PlayersFixture : public ServerFixture {
protected:
    std::unique_ptr<Player> player(std::int32_t id, std::string name, float lossPercent = 0) {
        return std::make_unique<Player>(port(), kApp, id, std::move(name), lossPercent);
    }

    // Ann makes a room, Bob finds it in the list and enters; both know of each other afterwards.
    void meet(Player& ann, Player& bob) {
        ASSERT_TRUE(ann.connectAndWait());
        ASSERT_TRUE(bob.connectAndWait());
        gather(ann, bob);
    }
    // The same for two players already connected.
    void gather(Player& ann, Player& bob) {
        ann.api().Instances.Create("Lobby", 8, 0, std::nullopt, true);
        ASSERT_TRUE(ann.pumpUntil([&] { return ann.api().Instances.Current.has_value(); }));
        bob.api().Instances.InstanceList();
        ASSERT_TRUE(bob.pumpUntil([&] { return bob.lists > 0; }));
        ASSERT_EQ(bob.rooms.size(), 1u);
        EXPECT_EQ(bob.rooms[0].Name, "Lobby");
        bob.api().Instances.EnterToInstance(bob.rooms[0].Id, std::nullopt, std::nullopt);
        ASSERT_TRUE(bob.pumpUntil([&] { return bob.api().Instances.Clients.contains(ann.api().MyId); }));
        ASSERT_TRUE(ann.pumpUntil([&] { return ann.api().Instances.Clients.contains(bob.api().MyId); }));
    }

    // Ticks every player in turn, as hosts running side by side do, until done() holds; false when it does not
    // within the patience.
    static bool pumpAll(std::initializer_list<Player*> players, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            for (Player* each : players) {
                if (each->peer()) each->peer()->WaitMessage(std::chrono::milliseconds(1));
                each->connection().EngineCalls.Tick(kTickSeconds);
            }
        }
        return true;
    }

    static constexpr float kTickSeconds = 0.005f;
};

}  // namespace roomserver::testing
