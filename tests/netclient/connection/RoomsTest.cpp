#include "netclient/bits/BitOrvane.h"
#include "netclient/messages/MessInstanceCreate.h"
#include "netclient/messages/MessInstanceEnter.h"
#include "tests/netclient/connection/ConnectionFixture.h"

namespace netclient::testing {
namespace {

using InternalMessages::MessClientBaseInfo;
using InternalMessages::MessClientBaseInfoList;
using transport::DeliveryMethod;

class Rooms : public ConnectionFixture {
protected:
    // The client id 3 matters to the host test, which compares it with the owner of the instance.
    Rooms() { accepted(3); }

    Instances& instances() { return connection().Api.Instances; }

    // The data of the one message sent, after checking its header, method and channel.
    Bytes sentData(InternalMessageCodes code, DeliveryMethod method, int channel) {
        const SentMessage& sent = onlySent();
        EXPECT_EQ(sent.bytes.at(0), static_cast<std::uint8_t>(code));
        EXPECT_EQ(sent.method, method);
        EXPECT_EQ(sent.channel, channel);
        // The data starts after four header bytes: the internal code, the external code and the
        // 16-bit length. The length itself is not checked here.
        return Bytes(sent.bytes.begin() + 4, sent.bytes.end());
    }

    void receiveClient(InternalMessageCodes code, std::int32_t id, const char* name) {
        MessClientBaseInfo client;
        client.Id = id;
        client.Name = name;
        receive(code, client.Serialize());
    }
};

TEST_F(Rooms, RequestsWithoutDataAndTheirConditions) {
    struct Case {
        const char* name;
        std::function<void(Instances&)> request;
        const char* bytes;  // empty: nothing is sent
        DeliveryMethod method;
        int channel;
    };
    // The list and the sync can be asked for from outside an instance. Leaving and the client list
    // cannot, and they are skipped without a log entry; the method and channel in their rows are
    // just fillers.
    const Case outside[] = {
        {"list", [](Instances& i) { i.InstanceList(); }, "C9 00 00 00", DeliveryMethod::ReliableOrdered, 20},
        {"sync", [](Instances& i) { i.SyncInstance(); }, "CB 00 00 00", DeliveryMethod::ReliableUnordered, 0},
        {"exit", [](Instances& i) { i.ExitInstance(); }, "", DeliveryMethod::ReliableUnordered, 0},
        {"clients", [](Instances& i) { i.ClientsUpdate(); }, "", DeliveryMethod::ReliableUnordered, 0},
    };
    for (const Case& c : outside) {
        SCOPED_TRACE(c.name);
        network->sent.clear();
        c.request(instances());
        if (*c.bytes == '\0') {
            EXPECT_TRUE(network->sent.empty());
            continue;
        }
        const SentMessage& sent = onlySent();
        EXPECT_EQ(hexOf(sent.bytes), c.bytes);
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.channel, c.channel);
    }
    EXPECT_TRUE(log.entries.empty());
}

// Being in an instance is not enough: an id of 0 also holds the request back.
TEST_F(Rooms, ClientListNeedsAnInstanceWithAnId) {
    enterInstance(0);
    instances().ClientsUpdate();
    EXPECT_TRUE(network->sent.empty());
    enterInstance(6);
    instances().ClientsUpdate();
    EXPECT_EQ(hexOf(onlySent().bytes), "CC 00 00 00");
}

TEST_F(Rooms, LeavingWaitsForTheServer) {
    enterInstance(6);
    instances().ExitInstance();
    EXPECT_EQ(hexOf(sentData(InternalMessageCodes::OutInstance, DeliveryMethod::ReliableUnordered, 0)), "");
    // Sending the request leaves Current in place. It is cleared only when the server's own
    // OutInstance message arrives below.
    EXPECT_TRUE(instances().Current.has_value());

    receiveClient(InternalMessageCodes::IncomingClient, 8, "Ann");
    int exits = 0;
    // Both the instance and its clients must be gone before the handlers run, so a handler never
    // sees the room it has just left.
    connection().Events.OnExitInstance.Subscribe([&] {
        EXPECT_FALSE(instances().Current.has_value());
        EXPECT_TRUE(instances().Clients.empty());
        ++exits;
    });
    receive(InternalMessageCodes::OutInstance, Bytes{});
    EXPECT_EQ(exits, 1);
}

TEST_F(Rooms, CreateSendsEveryFieldOfTheRequest) {
    BitOrvane custom;
    custom.WriteValue(std::uint8_t{9});
    // The request is decoded again instead of compared as bytes, so each field is checked by
    // value. The password has to be a std::string here, unlike the second call, which leaves it
    // out.
    instances().Create("Lobby", 4, 2, &custom, std::string("pw"), false);
    const auto request = BaseMessage::Deserialize<InternalMessages::MessInstanceCreate>(
        sentData(InternalMessageCodes::instanceCreate, DeliveryMethod::ReliableOrdered, 20));
    EXPECT_EQ(request.Name, "Lobby");
    EXPECT_EQ(request.MaxClients, 4);
    EXPECT_EQ(request.Type, 2);
    EXPECT_EQ(request.Data, custom.Data());
    EXPECT_EQ(request.Password, "pw");
    EXPECT_FALSE(request.Visible);

    network->sent.clear();
    // Absent data is still written, as a field of length 0 (22 00), while the type is left out
    // because it is 0.
    instances().Create("Open", 2, 0, std::nullopt, true);
    // Name "Open", MaxClients 2, empty data, visible; type and password not written.
    EXPECT_EQ(hexOf(sentData(InternalMessageCodes::instanceCreate, DeliveryMethod::ReliableOrdered, 20)),
              "10 02 1A 04 4F 70 65 6E 22 00 30 01");
}

TEST_F(Rooms, EnterSendsIdPasswordAndDataOrNothingWithoutMessage) {
    instances().EnterToInstance(3, std::string("pw"), std::nullopt);
    const auto request = BaseMessage::Deserialize<InternalMessages::MessInstanceEnter>(
        sentData(InternalMessageCodes::enterInInstance, DeliveryMethod::ReliableOrdered, 20));
    EXPECT_EQ(request.Id, 3);
    EXPECT_EQ(request.Password, "pw");
    // Data passed as absent reaches the server as present but empty.
    EXPECT_EQ(request.Data, Bytes{});

    network->sent.clear();
    // The cast selects the overload that takes a message object. A null message cancels the
    // request, unlike absent data, which is sent as empty.
    instances().EnterToInstance(3, static_cast<INetworkSerrializeble*>(nullptr), std::string("pw"));
    EXPECT_TRUE(network->sent.empty());
}

TEST_F(Rooms, ClientsComeAndGoAndTheCountFollows) {
    enterInstance(6);
    // This client arrives before the handlers are subscribed, so they see only Ann. It also makes
    // the count start at 1, which shows that it goes up to 2 and back down instead of being set to
    // a fixed value.
    receiveClient(InternalMessageCodes::IncomingClient, 1, "Old");
    const auto before = instances().Clients.size();
    int comes = 0, goes = 0;
    connection().Events.OnOrvaneIncomingClient.Subscribe([&](const RemoteClient& client) {
        EXPECT_EQ(client.Name, "Ann");
        ++comes;
    });
    connection().Events.OnOrvaneOutcomingClient.Subscribe([&](const RemoteClient& client) {
        EXPECT_EQ(client.Id, 8);
        ++goes;
    });
    receiveClient(InternalMessageCodes::IncomingClient, 8, "Ann");
    EXPECT_EQ(instances().Current->Clients, 2);
    receiveClient(InternalMessageCodes::OutgoingClient, 8, "Ann");
    EXPECT_EQ(instances().Clients.size(), before);
    EXPECT_EQ(instances().Current->Clients, 1);
    EXPECT_EQ(comes, 1);
    EXPECT_EQ(goes, 1);

    // An id that is not in the map changes nothing: no event is raised and the count is not
    // lowered.
    receiveClient(InternalMessageCodes::OutgoingClient, 99, "Nobody");
    EXPECT_EQ(goes, 1);
    EXPECT_EQ(instances().Current->Clients, 1);
}

TEST_F(Rooms, ClientListReplacesTheClients) {
    // The list is a replacement, not a merge. Client 1 is missing from it, so two entries remain,
    // not three, and the count is set to match.
    enterInstance(6);
    receiveClient(InternalMessageCodes::IncomingClient, 1, "Old");
    MessClientBaseInfoList list;
    list.Clients.resize(2);
    list.Clients[0].Id = 5;
    list.Clients[0].Name = "Ann";
    list.Clients[1].Id = 9;
    list.Clients[1].Data = hex("01");
    int updates = 0;
    connection().Events.OnOrvaneClientsUpdate.Subscribe([&] { ++updates; });
    receive(InternalMessageCodes::updateClientsInInctance, list.Serialize());
    ASSERT_EQ(instances().Clients.size(), 2u);
    EXPECT_EQ(instances().Clients.at(5).Name, "Ann");
    EXPECT_EQ(instances().Clients.at(9).Data, hex("01"));
    EXPECT_EQ(instances().Current->Clients, 2);
    EXPECT_EQ(updates, 1);

    // A list message without bytes is valid and means that nobody is there, so it empties the map.
    receive(InternalMessageCodes::updateClientsInInctance, Bytes{});
    EXPECT_TRUE(instances().Clients.empty());
    EXPECT_EQ(instances().Current->Clients, 0);
}

TEST_F(Rooms, ClientCommandsOutsideAnInstanceAreIgnored) {
    int events = 0;
    connection().Events.OnOrvaneIncomingClient.Subscribe([&](const RemoteClient&) { ++events; });
    connection().Events.OnOrvaneClientsUpdate.Subscribe([&] { ++events; });
    receiveClient(InternalMessageCodes::IncomingClient, 8, "Ann");
    receive(InternalMessageCodes::updateClientsInInctance, Bytes{});
    receiveClient(InternalMessageCodes::OutgoingClient, 8, "Ann");
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(instances().Clients.empty());
    EXPECT_EQ(log.entries, (std::vector<LogEntry>{{'W', "Instances", "Incoming client ignored outside an instance"},
                                                  {'W', "Instances", "Client list ignored outside an instance"},
                                                  {'W', "Instances", "Outgoing client ignored outside an instance"}}));
}

TEST_F(Rooms, NewRoomReplacesTheCurrentOneAndDisconnectingKeepsIt) {
    enterInstance(6);
    receiveClient(InternalMessageCodes::IncomingClient, 8, "Ann");
    enterInstance(7);
    EXPECT_EQ(instances().Current->Id, 7);
    // Entering another room swaps Current but does not clear the map, so Ann is still in it.
    EXPECT_EQ(instances().Clients.size(), 1u);

    network->queueStatus(transport::ConnectionStatus::Disconnected, {}, "Bye");
    connection().EngineCalls.Tick(0);
    EXPECT_EQ(instances().Current->Id, 7);
}

TEST_F(Rooms, HostIsTheOwnerOfTheCurrentInstance) {
    EXPECT_FALSE(connection().Api.isHost());
    // The owner passed here is this client's own id. The later change to owner 8 must take effect
    // at once, because the host state follows the current owner and is not fixed on entry.
    enterInstance(6, 3);
    EXPECT_TRUE(connection().Api.isHost());
    receive(InternalMessageCodes::instanceChangeOwner, hex("08 00 00 00"));
    EXPECT_FALSE(connection().Api.GetIsHost());
}

}  // namespace
}  // namespace netclient::testing
