// Two players in one room on the reference room server: Ann owns 50 entities that move; Bob sees them arrive and
// interpolates them onto Ann's poses; Ann hands them to Bob, whose moves Ann then sees; Bob destroys them.

#include <cmath>

#include "netclient/messages/MessNetEntityChangeOwner.h"
#include "tests/services_roomserver/PlayersFixture.h"

namespace roomserver::testing {
namespace {

using netclient::ClientNetEntity;
using netclient::OrvaneVector3;

constexpr int kEntities = 50;
constexpr int kMoves = 40;

class EntityEndToEnd : public PlayersFixture {
protected:
    EntityEndToEnd() : ann(player(1, "Ann")), bob(player(2, "Bob")) {}

    netclient::NetEntityManager& entitiesOf(Player& p) { return p.api().NetEntity; }

    // Where Ann's entity i stands after `step` moves.
    static OrvaneVector3 pathOf(int i, int step) {
        return {static_cast<float>(i) + 0.1f * static_cast<float>(step), 0.05f * static_cast<float>(step), 2};
    }
    static bool near(const OrvaneVector3& a, const OrvaneVector3& b, float tolerance) {
        return std::fabs(a.X - b.X) <= tolerance && std::fabs(a.Y - b.Y) <= tolerance &&
               std::fabs(a.Z - b.Z) <= tolerance;
    }

    std::unique_ptr<Player> ann;
    std::unique_ptr<Player> bob;
};

TEST_F(EntityEndToEnd, FiftyEntitiesArriveFollowChangeOwnerAndEnd) {
    meet(*ann, *bob);
    const std::int32_t annId = ann->api().MyId;
    const std::int32_t bobId = bob->api().MyId;

    int arrivedAtBob = 0;
    bob->connection().Events.OnOrvaneNetEntityInstantiate.Subscribe(
        [&](const std::shared_ptr<ClientNetEntity>& offered) {
            EXPECT_EQ(offered->TemplateName, "Ball");
            EXPECT_EQ(offered->OwnerClientId, annId);
            ++arrivedAtBob;
            return std::shared_ptr<ClientNetEntity>();
        });
    std::vector<std::shared_ptr<ClientNetEntity>> own;
    for (int i = 0; i < kEntities; ++i) {
        auto entity = std::make_shared<ClientNetEntity>(ann->connection());
        entity->TemplateName = "Ball";
        entity->transform.Position = pathOf(i, 0);
        entity->transform.Rotation = {0, 0, 0, 1};
        entitiesOf(*ann).Instantiate(entity);
        own.push_back(entity);
    }
    ASSERT_TRUE(pumpAll({ann.get(), bob.get()},
                        [&] { return entitiesOf(*ann).Count() == kEntities && arrivedAtBob == kEntities; }));
    for (const auto& entity : own) EXPECT_TRUE(entity->IsMy());

    // Ann's scene moves her entities on every network frame, then keeps still but resends now and then, as a
    // scene does against lost frames; Bob's scene shows the soft interpolation of each copy.
    int step = 0;
    ann->connection().Events.OnFrameUpdate.Subscribe([&] {
        if (step < kMoves) {
            ++step;
            for (int i = 0; i < kEntities; ++i) own[static_cast<std::size_t>(i)]->transform.Position = pathOf(i, step);
        } else if (++step % 10 == 0) {
            for (const auto& entity : own) entity->transform.ForceSend();
        }
    });
    bob->connection().Events.OnEngineUpdate.Subscribe([&](float) {
        for (const auto& entity : entitiesOf(*bob).GetAll()) {
            if (!entity->IsMy()) entity->transform.InterpolateSoft();
        }
    });
    const float tolerance = own.front()->transform.POSITION_TOLERANCE + 1e-5f;
    auto bobSeesAnnsPoses = [&] {
        if (step < kMoves) return false;
        for (const auto& entity : own) {
            const auto copy = entitiesOf(*bob).GetById(entity->NetID);
            if (!copy || !near(copy->transform.InterpolatePosition, entity->transform.Position, tolerance))
                return false;
        }
        return true;
    };
    ASSERT_TRUE(pumpAll({ann.get(), bob.get()}, bobSeesAnnsPoses));

    // Ann hands every entity to Bob; both hear of the new owner.
    int changesAtAnn = 0;
    int changesAtBob = 0;
    for (const auto& entity : own)
        entity->OnChangeOwner.Subscribe([&](std::int32_t owner) {
            EXPECT_EQ(owner, bobId);
            ++changesAtAnn;
        });
    for (const auto& copy : entitiesOf(*bob).GetAll())
        copy->OnChangeOwner.Subscribe([&](std::int32_t) { ++changesAtBob; });
    for (const auto& entity : own) {
        netclient::InternalMessages::MessNetEntityChangeOwner handOver;
        handOver.NetId = entity->NetID;
        handOver.Owner = bobId;
        ann->connection().NetworkCore.messageSender().SendMessageToServer(
            netclient::InternalMessageCodes::netEntityChangeOwner, 0, handOver.Serialize(),
            netclient::OrvaneDeliveryType::reliable, 0, false);
    }
    ASSERT_TRUE(
        pumpAll({ann.get(), bob.get()}, [&] { return changesAtAnn == kEntities && changesAtBob == kEntities; }));
    for (const auto& copy : entitiesOf(*bob).GetAll()) EXPECT_TRUE(copy->IsMy());
    for (const auto& entity : own) EXPECT_FALSE(entity->IsMy());

    // Bob now sends: his scene writes the pose of what he owns on every network frame, and it reaches Ann.
    bob->connection().Events.OnFrameUpdate.Subscribe([&] {
        for (const auto& copy : entitiesOf(*bob).GetAll()) {
            if (copy->IsMy()) copy->transform.Position.Z = -3;
        }
    });
    ASSERT_TRUE(pumpAll({ann.get(), bob.get()}, [&] {
        for (const auto& entity : own) {
            if (entity->transform.Position.Z != -3) return false;
        }
        return true;
    }));

    // Bob destroys them; Ann's copies end.
    int endedAtAnn = 0;
    for (const auto& entity : own) entity->OnNetDestroy.Subscribe([&] { ++endedAtAnn; });
    std::vector<std::shared_ptr<ClientNetEntity>> bobs(entitiesOf(*bob).GetAll().begin(),
                                                       entitiesOf(*bob).GetAll().end());
    for (const auto& copy : bobs) copy->Destroy();
    EXPECT_EQ(entitiesOf(*bob).Count(), 0u);
    ASSERT_TRUE(pumpAll({ann.get(), bob.get()}, [&] { return endedAtAnn == kEntities; }));
    EXPECT_EQ(entitiesOf(*ann).Count(), 0u);
}

}  // namespace
}  // namespace roomserver::testing
