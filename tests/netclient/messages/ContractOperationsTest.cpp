/*
 * Checks message objects directly, with no connection: the bytes of repeated Serialize calls, the
 * fields Clear resets, and how variable containers are added and emptied.
 */
#include <gtest/gtest.h>

#include "netclient/messages/MessChat.h"
#include "netclient/messages/MessNetVars.h"
#include "netclient/messages/MessRouteNetEntity.h"

namespace netclient {
namespace {

using namespace InternalMessages;

TEST(ContractOperations, SerializeKeepsTheLatestBytes) {
    MessRouteNetEntity route;
    route.NetId = 1;
    INetworkSerrializeble& sendable = route;
    // The first result is compared before the second Serialize, so the check does not depend on
    // whether these bytes survive a later call.
    const Bytes& first = sendable.Serialize();
    // 08 is the tag of field 1 as a varint (1 << 3 | 0); the value follows.
    EXPECT_EQ(first, (Bytes{0x08, 0x01}));
    route.NetId = 2;
    EXPECT_EQ(route.Serialize(), (Bytes{0x08, 0x02}));
}

TEST(ContractOperations, ChatClearKeepsTheName) {
    MessChat chat;
    chat.Type = ChatMessageType::group;
    chat.Recipient = 4;
    chat.Text = "hello";
    chat.Sender = 9;
    chat.Name = "Ann";
    chat.Clear();
    EXPECT_EQ(chat.Type, ChatMessageType::none);
    EXPECT_EQ(chat.Recipient, 0);
    // The text is left present but empty, not nullopt.
    EXPECT_EQ(chat.Text, std::optional<std::string>(""));
    EXPECT_EQ(chat.Sender, 0);
    EXPECT_EQ(chat.Name, std::optional<std::string>("Ann"));
}

TEST(ContractOperations, NetVarsAddAppendsAndClearEmpties) {
    MessNetVars vars;
    vars.Clear();
    vars.Add(3, Bytes{1});
    vars.Add(1, Bytes{});
    ASSERT_EQ(vars.Vars.size(), 2u);
    EXPECT_EQ(vars.Vars[0].Id, 3);
    EXPECT_EQ(vars.Vars[1].Data, Bytes{});
    vars.Clear();
    EXPECT_TRUE(vars.Vars.empty());
}

}  // namespace
}  // namespace netclient
