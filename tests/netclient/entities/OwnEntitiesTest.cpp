/*
 * Follows entities this client creates, from request to destruction. Instantiate gives the entity
 * a LocalId, sends a request and keeps the entity waiting outside the registry. The server's
 * answer carries that LocalId back with a NetID, and only then is the entity registered and
 * started. Destroy works in the other direction, removing the entity at once and telling the
 * server. The offline case shows what happens to a request made before there is a link.
 */
#include <cstdio>

#include "netclient/bits/BitOrvane.h"
#include "tests/netclient/entities/EntityFixture.h"

namespace netclient::testing {
namespace {

using transport::DeliveryMethod;
using OwnEntities = EntityFixture;

// The buffer holds two digits and the terminator, so the value has to stay within 0 to 255; a
// longer text would be cut.
std::string byteHex(std::int32_t value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(value));
    return text;
}

TEST_F(OwnEntities, InstantiateSendsTheRequestAndWaitsUnregistered) {
    auto entity = std::make_shared<ClientNetEntity>(connection());
    entity->TemplateName = "Cube";
    entity->transform.Position = {1, 2, 3};
    entity->transform.Rotation = {0, 0, 0, 1};
    manager().Instantiate(entity, hex("AB"));

    ASSERT_GT(entity->LocalId, 0);
    ASSERT_LT(entity->LocalId, 128);  // one varint byte
    const SentMessage& sent = onlySent();
    // D2 is code 210 and 23 00 the length, 35. The fields after it are the name, the LocalId, the
    // data, the position and the rotation. Zero components are left out, so the rotation carries
    // only its last float, 1.
    EXPECT_EQ(hexOf(sent.bytes),
              "D2 00 23 00 0A 04 43 75 62 65 10 " + byteHex(entity->LocalId) +
                  " 2A 01 AB 32 0F 0D 00 00 80 3F 15 00 00 00 40 1D 00 00 40 40 3A 05 25 00 00 80 3F");
    EXPECT_EQ(sent.method, DeliveryMethod::ReliableUnordered);
    EXPECT_EQ(sent.channel, 0);
    EXPECT_FALSE(entity->IsInit());
    EXPECT_EQ(manager().Count(), 0u);

    auto second = std::make_shared<ClientNetEntity>(connection());
    manager().Instantiate(second);
    // LocalIds grow from request to request, which keeps several waiting entities apart.
    EXPECT_GT(second->LocalId, entity->LocalId);
}

TEST_F(OwnEntities, ServerAnswerRegistersTheWaitingEntityWithTheServersPoseOnce) {
    auto entity = std::make_shared<ClientNetEntity>(connection());
    entity->transform.Position = {1, 1, 1};
    int starts = 0;
    entity->OnNetStart.Subscribe([&] { ++starts; });
    manager().Instantiate(entity);

    auto answer = announcement(40, kMe, "Cube");
    // This is the key that leads the answer back to the waiting object; without it a new copy
    // would be built.
    answer.LocalId = entity->LocalId;
    answer.Position = {5, 6, 7};
    answer.Data = hex("01 02");
    receive(InternalMessageCodes::netEntityInstantiate, answer.Serialize());

    EXPECT_EQ(starts, 1);
    EXPECT_EQ(manager().GetById(40), entity);
    EXPECT_EQ(entity->NetID, 40);
    EXPECT_TRUE(entity->IsMy());
    EXPECT_TRUE(entity->IsInit());
    EXPECT_EQ(entity->TemplateName, "Cube");
    EXPECT_EQ(entity->InitData, hex("01 02"));
    EXPECT_TRUE(entity->transform.Position.Equals({5, 6, 7}));
    // The first load takes the server's pose as both interpolation states and the whole history.
    EXPECT_TRUE(entity->transform.FramesHistory[0].Position.Equals({5, 6, 7}));
    EXPECT_TRUE(entity->transform.FramesHistory[9].Position.Equals({5, 6, 7}));

    // A repeated answer for a registered NetID is ignored entirely: no second start, and the new
    // pose is not applied.
    answer.Position = {9, 9, 9};
    receive(InternalMessageCodes::netEntityInstantiate, answer.Serialize());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(manager().Count(), 1u);
    EXPECT_TRUE(entity->transform.Position.Equals({5, 6, 7}));
}

TEST_F(OwnEntities, AnAnswerNamingAnotherOwnerBuildsACopyAndTheRequestWaitsOn) {
    auto entity = std::make_shared<ClientNetEntity>(connection());
    manager().Instantiate(entity);
    auto foreign = announcement(41, kOther);
    // A matching LocalId is not enough. The owner must also be this client, otherwise the waiting
    // entity could be bound to somebody else's object.
    foreign.LocalId = entity->LocalId;
    receive(InternalMessageCodes::netEntityInstantiate, foreign.Serialize());
    ASSERT_NE(manager().GetById(41), nullptr);
    EXPECT_NE(manager().GetById(41), entity);
    EXPECT_FALSE(entity->IsInit());

    auto mine = announcement(42, kMe);
    mine.LocalId = entity->LocalId;
    receive(InternalMessageCodes::netEntityInstantiate, mine.Serialize());
    EXPECT_EQ(manager().GetById(42), entity);
}

TEST_F(OwnEntities, OnlyTheOwnerDestroysAndItRaisesNoLocalEvent) {
    auto own = ownEntity(40);
    int destroyed = 0;
    own->OnNetDestroy.Subscribe([&] { ++destroyed; });
    announce(41, kOther);
    auto copy = manager().GetById(41);

    // On a copy owned by another client, Destroy neither sends nor unregisters.
    copy->Destroy();
    EXPECT_TRUE(network->sent.empty());
    EXPECT_EQ(manager().GetById(41), copy);

    own->Destroy();
    const SentMessage& sent = onlySent();
    // D4 is code 212, followed by a length of 2 and the NetID, 40 (hex 28).
    EXPECT_EQ(hexOf(sent.bytes), "D4 00 02 00 08 28");
    EXPECT_EQ(sent.method, DeliveryMethod::ReliableUnordered);
    EXPECT_EQ(sent.channel, 0);
    // The entity leaves the registry without waiting for the server, and OnNetDestroy stays silent
    // because the caller started the destruction itself.
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(manager().GetById(40), nullptr);

    network->sent.clear();
    own->Destroy();  // no longer registered
    EXPECT_TRUE(network->sent.empty());
}

TEST_F(OwnEntities, DestroyOfAnEntityHeldOnlyByTheRegistry) {
    // Destroy drops that last reference, so the pointer must not be used after the call.
    ClientNetEntity* entity = ownEntity(40).get();  // the registry now holds the only reference
    entity->Destroy();
    EXPECT_EQ(manager().Count(), 0u);
    EXPECT_EQ(hexOf(onlySent().bytes), "D4 00 02 00 08 28");
}

TEST_F(OwnEntities, LookUpsByIdAndByOwner) {
    auto own = ownEntity(50);
    announce(51, kOther);
    announce(52, kOther);
    // An entity with owner 0 counts in the registry and in GetAll, but not among those of client
    // 9.
    announce(53, 0);

    EXPECT_EQ(manager().Count(), 4u);
    EXPECT_EQ(manager().GetById(99), nullptr);
    std::vector<std::int32_t> others;
    for (const auto& entity : manager().GetByClientId(kOther)) others.push_back(entity->NetID);
    EXPECT_EQ(others, (std::vector<std::int32_t>{51, 52}));
    std::vector<std::int32_t> all;
    for (const auto& entity : manager().GetAll()) all.push_back(entity->NetID);
    EXPECT_EQ(all, (std::vector<std::int32_t>{50, 51, 52, 53}));
}

// Nothing here accepts the connection, so a test starts without a link.
class OwnEntitiesOffline : public ConnectionFixture {};

TEST_F(OwnEntitiesOffline, AMessagePayloadNeedsTheLinkButBytesAreAlwaysAttempted) {
    auto entity = std::make_shared<ClientNetEntity>(connection());
    BitOrvane payload;
    payload.WriteValue(std::int32_t{3});
    // The BitOrvane overload gives up before assigning a LocalId and logs nothing.
    connection().Api.NetEntity.Instantiate(entity, payload);
    EXPECT_EQ(entity->LocalId, 0);
    EXPECT_TRUE(log.entries.empty());

    // The byte overload assigns the LocalId first and then fails in the send, which logs the
    // error.
    connection().Api.NetEntity.Instantiate(entity, hex("01"));
    EXPECT_GT(entity->LocalId, 0);
    EXPECT_EQ(log.entries,
              (std::vector<LogEntry>{{'E', "SendMessageToServer", "_connection.NetworkCore.netConnection == null"}}));

    // It waits for an answer all the same.
    accepted(kMe);
    // Filled in by hand because the announcement helper belongs to EntityFixture, which is not a
    // base here.
    InternalMessages::MessNetEntityInstantiate answer;
    answer.NetID = 8;
    answer.LocalId = entity->LocalId;
    answer.OwnerClientId = kMe;
    receive(InternalMessageCodes::netEntityInstantiate, answer.Serialize());
    EXPECT_EQ(connection().Api.NetEntity.GetById(8), entity);
}

}  // namespace
}  // namespace netclient::testing
