/*
 * Runs complete game clients against the server and checks what the players see: meeting, chat,
 * encryption, loss, leaving and reconnecting. A player's state moves on only while it is pumped,
 * so nearly every expectation waits in pumpUntil for a condition and then checks the details.
 * Received lines and messages pile up in the Player, so tests look at them by index or count.
 * Connects and disconnects are counted, which shows that a callback ran once or not at all.
 */
#include <chrono>
#include <thread>

#include "tests/services_roomserver/PlayersFixture.h"

namespace roomserver::testing {
namespace {

using netclient::OrvaneDeliveryType;

using EndToEnd = PlayersFixture;

TEST_F(EndToEnd, TwoPlayersMeetInARoomAndChat) {
    auto ann = player(1, "Ann");
    auto bob = player(2, "Bob");
    meet(*ann, *bob);
    // Bob's name is looked up in Ann's client list under the id that Bob holds for himself, so
    // both sides must agree on it.
    EXPECT_EQ(ann->api().Instances.Clients.at(bob->api().MyId).Name, "Bob");
    EXPECT_TRUE(ann->api().isHost());
    EXPECT_FALSE(bob->api().isHost());

    ann->api().Chat.SendToInstanse("hello");
    // A room line comes back to its sender too, so Ann is a reader here as well.
    for (Player* reader : {ann.get(), bob.get()}) {
        ASSERT_TRUE(reader->pumpUntil([&] { return !reader->lines.empty(); }));
        EXPECT_EQ(reader->lines[0].Text, "hello");
        EXPECT_EQ(reader->lines[0].SenderName, "Ann");
        EXPECT_EQ(reader->lines[0].Sender, ann->api().MyId);
    }
    bob->api().Chat.SendAll("hi Ann");
    // Ann's own "hello" already stands at index 0, so Bob's answer is her second line.
    ASSERT_TRUE(ann->pumpUntil([&] { return ann->lines.size() == 2; }));
    EXPECT_EQ(ann->lines[1].Text, "hi Ann");
    EXPECT_EQ(ann->lines[1].SenderName, "Bob");
}

TEST_F(EndToEnd, ChatWindowLinesComeBackUnderTheConnectName) {
    auto ann = player(1, "Ann");
    ASSERT_TRUE(ann->connectAndWait());
    netclient::BitOrvane line;
    line.WriteValue(std::string_view("Somebody else"));
    line.WriteValue(std::string_view("first line"));
    // The message takes the chat window's path, a claimed name followed by the text under code 1,
    // and the name is replaced by the one given at connecting.
    ann->api().Send.SendMessageToServer(1, &line, OrvaneDeliveryType::reliable, false, 0);
    ASSERT_TRUE(ann->pumpUntil([&] { return !ann->lines.empty(); }));
    EXPECT_EQ(ann->lines[0].Text, "first line");
    EXPECT_EQ(ann->lines[0].SenderName, "Ann");
}

TEST_F(EndToEnd, WrongApplicationIdentifierIsRefused) {
    Player stranger(port(), "AnotherGame", 9, "Eve");
    // No wait for a connection here, since none is expected; the handle is kept so that the status
    // can be followed down to Disconnected.
    stranger.connect();
    ASSERT_NE(stranger.peer(), nullptr);
    const auto handle = stranger.connection().NetworkCore.netConnection();
    ASSERT_TRUE(handle.has_value());
    ASSERT_TRUE(stranger.pumpUntil(
        [&] { return stranger.peer()->Status(*handle) == netclient::transport::ConnectionStatus::Disconnected; }));
    // The refusal must leave no trace of a session: no connect callback, no connected flag and an
    // id still 0.
    EXPECT_EQ(stranger.connects, 0);
    EXPECT_FALSE(stranger.api().Transport.IsConnected);
    EXPECT_EQ(stranger.api().MyId, 0);
}

TEST_F(EndToEnd, EncryptedMessagesArriveIntact) {
    auto ann = player(1, "Ann");
    auto bob = player(2, "Bob");
    meet(*ann, *bob);
    netclient::BitOrvane secret;
    secret.WriteValue(std::string_view("secret plan"));
    // The true asks for encryption. Bob must get exactly the bytes that Ann wrote, so sealing
    // stays invisible to the game code.
    ann->api().Send.SendMessageToInstance(3, &secret, OrvaneDeliveryType::unreliable, true, 0);
    ASSERT_TRUE(bob->pumpUntil([&] { return !bob->messages.empty(); }));
    EXPECT_EQ(bob->messages[0].code, 3);
    EXPECT_EQ(bob->messages[0].data, secret.Data());

    netclient::BitOrvane line;
    line.WriteValue(std::string_view("Ann"));
    line.WriteValue(std::string_view("sealed line"));
    // The same seal on the way to the server, which has to open the line in order to relay it as
    // chat to Bob.
    ann->api().Send.SendMessageToServer(1, &line, OrvaneDeliveryType::reliable, true, 0);
    ASSERT_TRUE(bob->pumpUntil([&] { return !bob->lines.empty(); }));
    EXPECT_EQ(bob->lines[0].Text, "sealed line");
}

TEST_F(EndToEnd, ReliableOrderedMessagesAllArriveInOrderDespiteTwentyPercentLoss) {
    // The third argument is the simulated loss in percent, set for both players.
    auto ann = player(1, "Ann", 20);
    auto bob = player(2, "Bob", 20);
    // At 20 % loss a handshake now and then runs out of time, as on a bad line; the player then tries again.
    for (Player* each : {ann.get(), bob.get()}) {
        bool connected = each->connectAndWait();
        // One attempt plus at most two retries; open() starts a fresh connection each time.
        for (int retry = 0; retry < 2 && !connected; ++retry) {
            each->open();
            connected = each->connectAndWait();
        }
        ASSERT_TRUE(connected);
    }
    gather(*ann, *bob);
    constexpr int kCount = 150;
    for (int i = 0; i < kCount; ++i) {
        // The index travels as two bytes, low byte first: message 149 is 0x95, 0x00. Each payload
        // is therefore unique, and a swap or a gap shows up at its position.
        const netclient::Bytes data{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)};
        ann->api().Send.SendMessageToInstance(1, data, OrvaneDeliveryType::reliableOrdered);
        // A waiting reader's sends leave together at its next wait, and the server relays what it takes in one
        // pass together: paced sends travel in datagrams of their own both ways, so the simulated loss has enough
        // datagrams to drop.
        ann->peer()->WaitMessage(std::chrono::milliseconds(0));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(bob->pumpUntil([&] { return bob->messages.size() >= kCount; }));
    // The wait ends at 150 or more, so this exact count catches duplicates that arrived by then.
    ASSERT_EQ(bob->messages.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(bob->messages[i].data,
                  (netclient::Bytes{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)}))
            << "message " << i;
    }
    // Guards the test itself: without a recorded loss the ordering would have been proved on a
    // perfect line only.
    EXPECT_GT(ann->api().Transport.Statistic.LossMessages() + bob->api().Transport.Statistic.LossMessages(), 0u);
}

TEST_F(EndToEnd, DisconnectSaysBye) {
    auto ann = player(1, "Ann");
    auto bob = player(2, "Bob");
    meet(*ann, *bob);
    // Taken before the disconnect, because the log line and Bob's list are checked against it
    // after Ann has gone.
    const std::int32_t annId = ann->api().MyId;
    int gone = 0;
    bob->connection().Events.OnOrvaneOutcomingClient.Subscribe([&](const netclient::RemoteClient& client) {
        EXPECT_EQ(client.Id, annId);
        ++gone;
    });
    ann->connection().Disconnect();
    ASSERT_TRUE(ann->pumpUntil([&] { return ann->disconnects == 1; }));
    EXPECT_FALSE(ann->api().Transport.IsConnected);
    EXPECT_TRUE(logged("roomserver: client " + std::to_string(annId) + " (Ann) left: Bye"));
    ASSERT_TRUE(bob->pumpUntil([&] { return gone == 1; }));
    // The event alone is not enough; Ann must also have left Bob's list of clients in the room.
    EXPECT_FALSE(bob->api().Instances.Clients.contains(annId));
}

TEST_F(EndToEnd, ReplacedConnectionClosesItsPeer) {
    auto ann = player(1, "Ann");
    ASSERT_TRUE(ann->connectAndWait());
    const std::int32_t firstId = ann->api().MyId;
    // Opening again without a disconnect must close the old peer properly, which the server logs
    // as an ordinary "Bye".
    ann->open();
    EXPECT_TRUE(logged("roomserver: client " + std::to_string(firstId) + " (Ann) left: Bye"));
    ASSERT_TRUE(ann->connectAndWait());
    // A new connection is a new client to the server, even for the same player and name.
    EXPECT_NE(ann->api().MyId, firstId);
}

TEST_F(EndToEnd, StoppingTheServerDisconnectsThePlayers) {
    auto ann = player(1, "Ann");
    ASSERT_TRUE(ann->connectAndWait());
    server->stop();
    // The player did not ask to leave, yet the disconnect callback must run just as it does after
    // her own Disconnect().
    ASSERT_TRUE(ann->pumpUntil([&] { return ann->disconnects == 1; }));
    EXPECT_FALSE(ann->api().Transport.IsConnected);
}

}  // namespace
}  // namespace roomserver::testing
