/*
 * Follows variables through entities on a connection. An owned entity sends its changes during a
 * network frame, while a copy of another client's entity only takes values in. Values reach a copy
 * either in a routed message, or in the announcement that creates it, where they wait for a
 * component to register their id.
 */
#include "netclient/messages/MessNetVars.h"
#include "netclient/vars/NetVarField.h"
#include "tests/netclient/entities/EntityFixture.h"

namespace netclient::testing {
namespace {

using transport::DeliveryMethod;

class EntityVariables : public EntityFixture {
protected:
    // Every entity registered here is bound to the same health member under id 1.
    void registerHealth(ClientNetEntity& entity) {
        const NetVarField field = NetVarField::Of({1, true, true}, health);
        entity.OrvaneVars.RegistrationClass({&field, 1});
    }
    void networkFrame() { connection().EngineCalls.Tick(0.11f); }

    std::int32_t health = 0;
};

TEST_F(EntityVariables, AnOwnEntitySendsAChangedVariableOnceAsCode216) {
    auto own = ownEntity(5);
    registerHealth(*own);
    health = 5;
    networkFrame();
    // The variables go first, then the transform's first frame (its scale of 1 is new).
    ASSERT_EQ(sentCodes(), (std::vector<int>{216, 214}));
    const SentMessage& sent = network->sent.front();
    // D8 00 is code 216 and 0E 00 the length, 14. Then 08 05 is the entity id, and 12 0A opens 10
    // bytes of variables. Inside, 0A 08 opens one container of 8 bytes: 08 01 is the variable id
    // and 12 04 its four data bytes, the int32 5.
    EXPECT_EQ(hexOf(sent.bytes), "D8 00 0E 00 08 05 12 0A 0A 08 08 01 12 04 05 00 00 00");
    EXPECT_EQ(sent.method, DeliveryMethod::ReliableUnordered);
    EXPECT_EQ(sent.channel, 0);
    network->sent.clear();
    networkFrame();
    networkFrame();
    EXPECT_TRUE(network->sent.empty());

    // Forcing resends the unchanged value, and only the variables: no transform frame follows this
    // time.
    own->OrvaneVars.ForceSync();
    networkFrame();
    EXPECT_EQ(sentCodes(), std::vector<int>{216});
}

TEST_F(EntityVariables, ACopyNeverSendsItsVariables) {
    announce(6, kOther);
    registerHealth(*manager().GetById(6));
    health = 5;
    networkFrame();
    EXPECT_TRUE(network->sent.empty());
}

TEST_F(EntityVariables, ReceivedVariablesAreWrittenAndAnnounced) {
    announce(6, kOther);
    auto copy = manager().GetById(6);
    registerHealth(*copy);
    std::vector<int> changed;
    copy->OrvaneVars.OnChangedValue.Subscribe([&](std::uint8_t id) { changed.push_back(id); });
    InternalMessages::MessNetVars vars;
    vars.Add(1, hex("63 00 00 00"));
    vars.Add(2, hex("01"));  // not registered here
    // 63 is 99 in hex. The unknown id 2 must neither disturb id 1 nor be announced.
    receiveRoute(InternalMessageCodes::netEntityOrvaneVars, 6, vars.Serialize());
    EXPECT_EQ(health, 99);
    EXPECT_EQ(changed, std::vector<int>{1});
}

TEST_F(EntityVariables, TheAnnouncedValuesAreAppliedToEveryComponentRegisteredLater) {
    auto announced = announcement(8, kOther);
    // The announcement's variables are optional, so emplace creates them once; a second emplace
    // would discard id 1.
    announced.OrvaneVars.emplace().Add(1, hex("07 00 00 00"));
    announced.OrvaneVars->Add(2, hex("61 62 63"));
    receive(InternalMessageCodes::netEntityInstantiate, announced.Serialize());
    auto copy = manager().GetById(8);

    registerHealth(*copy);
    // The value is there straight after registration, with no network frame in between.
    EXPECT_EQ(health, 7);
    std::string label;
    const NetVarField second = NetVarField::Of({2, true, true}, label);
    // Id 2 had no field during the first registration, so its announced value must have been kept
    // until now.
    copy->OrvaneVars.RegistrationClass({&second, 1});
    EXPECT_EQ(label, "abc");
}

}  // namespace
}  // namespace netclient::testing
