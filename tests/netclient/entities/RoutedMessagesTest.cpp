/*
 * Covers messages addressed to a single entity, in both directions. Newest deliveries carry an id
 * counted per message code, and the receiver uses it to drop messages that arrive late. Sending
 * and receiving share one mark per code, so a client that takes over an entity continues the
 * numbering it has seen. Id 0 stands for no id and skips the check.
 */
#include "tests/netclient/entities/EntityFixture.h"

namespace netclient::testing {
namespace {

using transport::DeliveryMethod;

// Works on entity 40, owned by client 9, which shows that sending through an entity does not
// require owning it.
class RoutedMessages : public EntityFixture {
protected:
    RoutedMessages() {
        announce(40, kOther);
        entity = manager().GetById(40);
        entity->OnInMessage.Subscribe([this](std::uint8_t code, const std::optional<Bytes>& data) {
            // Missing data is stored as empty bytes, so the two cannot be told apart in received.
            received.emplace_back(code, data.value_or(Bytes{}));
        });
    }

    std::shared_ptr<ClientNetEntity> entity;
    std::vector<std::pair<std::uint8_t, Bytes>> received;
};

TEST_F(RoutedMessages, SendingCarriesTheNewestIdOnlyForTheNewestDeliveries) {
    struct Case {
        OrvaneDeliveryType delivery;
        const char* bytes;
        DeliveryMethod method;
    };
    const Case cases[] = {
        {OrvaneDeliveryType::reliable, "02 05 06 00 08 28 12 02 AA BB", DeliveryMethod::ReliableUnordered},
        {OrvaneDeliveryType::reliableNewest, "02 05 08 00 08 28 12 02 AA BB 18 01", DeliveryMethod::ReliableUnordered},
        {OrvaneDeliveryType::unreliableNewest, "02 05 08 00 08 28 12 02 AA BB 18 02", DeliveryMethod::Unreliable},
        {OrvaneDeliveryType::unreliable, "02 05 06 00 08 28 12 02 AA BB", DeliveryMethod::Unreliable},
        {OrvaneDeliveryType::reliableOrdered, "02 05 06 00 08 28 12 02 AA BB", DeliveryMethod::ReliableOrdered},
    };
    // The cases share the entity's counter for code 5, so their order matters. The two newest
    // deliveries get ids 1 and 2 (18 01, 18 02), and the others neither use up nor send an id.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.delivery));
        network->sent.clear();
        entity->SendMessage(5, hex("AA BB"), c.delivery);
        const SentMessage& sent = onlySent();
        EXPECT_EQ(hexOf(sent.bytes), c.bytes);
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.channel, 0);
    }
}

TEST_F(RoutedMessages, AnInternalCodeSendPassesItsDeliveryUnchangedWithoutAnId) {
    entity->SendMessage(InternalMessageCodes::routeNetEntityAnim, 0, hex("01"), OrvaneDeliveryType::unreliableNewest);
    const SentMessage& sent = onlySent();
    EXPECT_EQ(hexOf(sent.bytes), "03 00 05 00 08 28 12 01 01");
    // The overload taking an external code turns this delivery into Unreliable plus an id; here it
    // reaches the transport as sequenced instead.
    EXPECT_EQ(sent.method, DeliveryMethod::UnreliableSequenced);
}

TEST_F(RoutedMessages, SentNewestIdsRunFromOneTo250) {
    std::uint8_t last = 0;
    for (int i = 1; i <= 250; ++i) {
        last = entity->GetNewestId(9);
        ASSERT_EQ(last, i);
    }
    // After 250 the count returns to 1 and skips 0, which would read as having no id.
    EXPECT_EQ(entity->GetNewestId(9), 1);
    EXPECT_EQ(entity->GetNewestId(10), 1);  // every code counts on its own
}

TEST_F(RoutedMessages, ReceivedNewestIdsAcceptNewerOrRestartedOnes) {
    struct Case {
        std::vector<std::uint8_t> ids;
        std::vector<bool> accepted;
    };
    const Case cases[] = {
        {{250, 1}, {true, true}},           // 250 - 1 > 100: the sender started again
        {{10, 5, 7}, {true, false, true}},  // the refused 5 still lowers the mark
        {{7, 7}, {true, false}},
        {{100, 1}, {true, false}},  // 100 - 1 is not above 100
    };
    std::uint8_t code = 20;
    for (const Case& c : cases) {
        // The mark is kept per code, so a fresh code for each case stops one case from affecting
        // the next.
        ++code;
        std::vector<bool> accepted;
        for (std::uint8_t id : c.ids) accepted.push_back(entity->CheckNewestId(code, id));
        EXPECT_EQ(accepted, c.accepted) << "case of code " << int(code);
    }
}

TEST_F(RoutedMessages, StaleRoutedMessagesAreDroppedSilentlyAndUnorderedOnesAlwaysArrive) {
    receiveRoute(InternalMessageCodes::RouteNetEntity, 40, hex("0A"), 6, 10);
    receiveRoute(InternalMessageCodes::RouteNetEntity, 40, hex("05"), 6, 5);
    receiveRoute(InternalMessageCodes::RouteNetEntity, 40, hex("07"), 6, 7);
    receiveRoute(InternalMessageCodes::RouteNetEntity, 40, hex("00"), 6, 0);
    receiveRoute(InternalMessageCodes::RouteNetEntity, 40, hex("01"), 6, 0);
    // 05 is missing because 5 is below the mark of 10. Its refusal lowers the mark to 5, which
    // lets 7 through, and both messages with id 0 arrive without a check.
    EXPECT_EQ(received, (std::vector<std::pair<std::uint8_t, Bytes>>{
                            {6, hex("0A")}, {6, hex("07")}, {6, hex("00")}, {6, hex("01")}}));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(RoutedMessages, ANewOwnerContinuesAboveTheIdsItHasSeen) {
    receiveRoute(InternalMessageCodes::RouteNetEntity, 40, hex("01"), 6, 42);
    entity->SendMessage(6, hex("02"), OrvaneDeliveryType::reliableNewest);
    // The received 42 raised the mark for code 6, so the next id sent is 43, hex 2B. Starting from
    // 1 would make receivers that have seen 42 drop the message.
    EXPECT_EQ(hexOf(onlySent().bytes), "02 06 07 00 08 28 12 01 02 18 2B");
}

TEST_F(RoutedMessages, TheCheckedFormWarnsWhenItDropsAStaleMessage) {
    InternalMessages::MessRouteNetEntity route;
    route.NetId = 40;
    route.Data = hex("0C");
    manager().InMessageNewest(3, 12, route);
    // Code 3 and id 12 come from the arguments, not from the route. The same id a second time is
    // not newer, so the message is dropped, here with a warning where the ordinary path stays
    // silent.
    manager().InMessageNewest(3, 12, route);
    EXPECT_EQ(received, (std::vector<std::pair<std::uint8_t, Bytes>>{{3, hex("0C")}}));
    EXPECT_EQ(log.entries, (std::vector<LogEntry>{{'W', "InMessageNewest", "Drop old message"}}));
}

}  // namespace
}  // namespace netclient::testing
