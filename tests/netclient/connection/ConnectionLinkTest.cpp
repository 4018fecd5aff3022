/*
 * Checks the life of a link: the hail that accepts or refuses it, its end, the message pump and
 * the traffic figures. The fake network queues status changes and messages, and nothing is handled
 * until Tick runs the pump. A tick reads the queue in order and stops early on an error or a
 * pause, leaving the rest for a later tick. Events are raised in the middle of a state change, so
 * several tests look at the state from inside a handler.
 */
#include "netclient/connection/ServerHail.h"
#include "tests/netclient/connection/ConnectionFixture.h"

namespace netclient::testing {
namespace {

using transport::ConnectionStatus;
using transport::DeliveryMethod;
using Link = ConnectionFixture;

TEST_F(Link, AcceptedHailConfirmsBeforeTheConnectEventWhichStillSeesItUnconnected) {
    // Set before the first connection() call, which builds the connection from config.
    config.AppName = "Game";
    OrvaneConnection& made = connection();
    made.Connect(Bytes{});
    std::vector<std::string> seen;
    made.Events.OnOrvaneConnect.Subscribe([&](const std::optional<Bytes>& payload) {
        EXPECT_FALSE(made.Api.Transport.IsConnected);
        EXPECT_EQ(made.Api.MyId, 7);
        // On failure ASSERT leaves only this lambda, but seen then stays empty and the check after
        // the tick fails too. The count of 1 shows that the confirmation went out before the
        // event.
        ASSERT_EQ(network->sent.size(), 1u);
        seen.push_back(payload ? hexOf(*payload) : "absent");
    });
    network->accept(7, hex("AA BB"));
    made.EngineCalls.Tick(0);

    EXPECT_EQ(seen, (std::vector<std::string>{"AA BB"}));
    EXPECT_TRUE(made.Api.Transport.IsConnected);
    ASSERT_EQ(network->sent.size(), 1u);
    // A bare header: code 5, external code 0 and a length of zero.
    EXPECT_EQ(hexOf(network->sent[0].bytes), "05 00 00 00");
    EXPECT_EQ(network->sent[0].method, DeliveryMethod::ReliableUnordered);
    EXPECT_EQ(network->sent[0].channel, 0);
    // The cipher key text is the application name between two copies of the client id, 7 here.
    EXPECT_EQ(network->cipherKeys, (std::vector<std::string>{"7Game7"}));
    EXPECT_TRUE(log.has('I', "Connected", "Successful"));
}

// A hail without payload arrives as an empty optional, not as a present array of zero bytes.
TEST_F(Link, AcceptedHailWithoutPayloadGivesAnAbsentOne) {
    connection().Connect(Bytes{});
    bool absent = false;
    connection().Events.OnOrvaneConnect.Subscribe([&](const std::optional<Bytes>& payload) { absent = !payload; });
    network->accept(3);
    connection().EngineCalls.Tick(0);
    EXPECT_TRUE(absent);
}

TEST_F(Link, RefusalHailRaisesTheApprovalResponseAndStaysUnconnected) {
    connection().Connect(Bytes{});
    std::vector<std::pair<int, std::string>> responses;
    connection().Events.OnOrvaneApprovalResponse.Subscribe(
        [&](std::uint8_t code, const std::string& message) { responses.emplace_back(code, message); });
    bool connected = false;
    connection().Events.OnOrvaneConnect.Subscribe([&](const std::optional<Bytes>&) { connected = true; });
    // The transport itself reports Connected here; the hail decides, and a refusal gives code and
    // text to the handler without a confirmation being sent.
    network->queueStatus(ConnectionStatus::Connected, ServerHail::Refuse(12, "Server is full"));
    connection().EngineCalls.Tick(0);
    EXPECT_EQ(responses, (std::vector<std::pair<int, std::string>>{{12, "Server is full"}}));
    EXPECT_FALSE(connected);
    EXPECT_FALSE(connection().Api.Transport.IsConnected);
    EXPECT_TRUE(network->sent.empty());
}

TEST_F(Link, DisconnectionBeforeAcceptanceRaisesNothing) {
    connection().Connect(Bytes{});
    int disconnects = 0;
    connection().Events.OnOrvaneDisconnect.Subscribe([&] { ++disconnects; });
    network->queueStatus(ConnectionStatus::Disconnected, {}, "Wrong application identifier");
    connection().EngineCalls.Tick(0);
    EXPECT_EQ(disconnects, 0);
}

// The flag is still true inside the handler and is cleared afterwards. That makes the second
// Disconnected, read in the same tick, count as one on an unaccepted link, so there is a single
// event.
TEST_F(Link, DisconnectionOfAnAcceptedLinkIsRaisedWhileStillConnected) {
    OrvaneConnection& made = accepted();
    std::vector<bool> connectedDuringEvent;
    made.Events.OnOrvaneDisconnect.Subscribe([&] { connectedDuringEvent.push_back(made.Api.Transport.IsConnected); });
    network->queueStatus(ConnectionStatus::Disconnected, {}, "Bye");
    network->queueStatus(ConnectionStatus::Disconnected, {}, "Bye");
    made.EngineCalls.Tick(0);
    EXPECT_EQ(connectedDuringEvent, std::vector<bool>{true});
    EXPECT_FALSE(made.Api.Transport.IsConnected);
}

TEST_F(Link, CutShortHailIsLoggedAndTheRestIsReadNextTick) {
    connection().Connect(Bytes{});
    bool connected = false;
    connection().Events.OnOrvaneConnect.Subscribe([&](const std::optional<Bytes>&) { connected = true; });
    // Accepted, then a client id of only two bytes.
    network->queueStatus(ConnectionStatus::Connected, hex("01 02"));
    network->accept(4);
    connection().EngineCalls.Tick(0);
    EXPECT_FALSE(connected);
    // Stops the test here if the error is missing, since entries[1] is read next. The entry before
    // it is no concern of this test.
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[1].level, 'E');
    EXPECT_EQ(log.entries[1].publisher, "NetworkCore");
    EXPECT_EQ(network->incoming.size(), 1u);
    connection().EngineCalls.Tick(0);
    EXPECT_TRUE(connected);
}

// The failing message is already off the queue, so it is dropped and not tried again: the codes
// end as 1, 2 and not 1, 1, 2. The second message waits for the next tick.
TEST_F(Link, HandlerErrorEndsThePumpAndTheQueueIsReadOnTheNextTick) {
    OrvaneConnection& made = accepted();
    std::vector<int> codes;
    made.Events.OnOrvaneIncommingMessage.Subscribe([&](std::uint8_t code, const std::optional<Bytes>&) {
        codes.push_back(code);
        if (code == 1) throw std::runtime_error("handler failed");
    });
    // Code 0, external code 1 and no data; the handler is given the external code.
    network->queueData(hex("00 01 00 00"));
    network->queueData(hex("00 02 00 00"));
    made.EngineCalls.Tick(0);
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_TRUE(log.has('E', "NetworkCore", "incoming message dropped: handler failed"));
    made.EngineCalls.Tick(0);
    EXPECT_EQ(codes, (std::vector<int>{1, 2}));
}

TEST_F(Link, PausedConnectionReadsNothingButKeepsTicking) {
    OrvaneConnection& made = accepted();
    int frames = 0, engineUpdates = 0, messages = 0;
    made.Events.OnFrameUpdate.Subscribe([&] { ++frames; });
    made.Events.OnEngineUpdate.Subscribe([&](float) { ++engineUpdates; });
    made.Events.OnOrvaneIncommingMessage.Subscribe([&](std::uint8_t, const std::optional<Bytes>&) { ++messages; });
    network->queueData(hex("00 01 00 00"));
    // Pauses reading only. The message stays queued and is delivered by the first tick after
    // OnSceneLoaded().
    made.EngineCalls.OnSceneChange();
    made.EngineCalls.Tick(0.2f);
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(engineUpdates, 1);
    made.EngineCalls.OnSceneLoaded();
    made.EngineCalls.Tick(0);
    EXPECT_EQ(messages, 1);
}

TEST_F(Link, HandlerThatPausesStopsThePumpAtOnce) {
    OrvaneConnection& made = accepted();
    int messages = 0;
    made.Events.OnOrvaneIncommingMessage.Subscribe([&](std::uint8_t, const std::optional<Bytes>&) {
        ++messages;
        // The pause is looked at between messages, not just once per tick, so the second message
        // stays in the queue.
        made.EngineCalls.OnSceneChange();
    });
    network->queueData(hex("00 01 00 00"));
    network->queueData(hex("00 02 00 00"));
    made.EngineCalls.Tick(0);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(network->incoming.size(), 1u);
}

TEST_F(Link, StatisticsAndTimeOffsetComeFromTheCurrentLink) {
    // In order: bytes sent and received, messages sent and received, messages lost, ping and time
    // offset. Before Connect there is no link to ask, and the figures read 0.
    network->statistics = {40, 100, 2, 3, 1, 0.025, 1.5};
    EXPECT_EQ(connection().Api.Transport.Statistic.InTraffic(), 0u);
    EXPECT_EQ(connection().TimeOffset(), 0.0f);

    connection().Connect(Bytes{});
    const Statistic& figures = connection().Api.Transport.Statistic;
    EXPECT_EQ(figures.InTraffic(), 100u);
    EXPECT_EQ(figures.OutTraffic(), 40u);
    EXPECT_EQ(figures.InMessages(), 3u);
    EXPECT_EQ(figures.OutMessages(), 2u);
    EXPECT_EQ(figures.LossMessages(), 1u);
    EXPECT_DOUBLE_EQ(figures.Ping(), 0.025);
    EXPECT_FLOAT_EQ(connection().TimeOffset(), 1.5f);
}

TEST_F(Link, PerSecondTrafficIsRefreshedAfterEachWholeSecond) {
    connection().Connect(Bytes{});
    network->statistics.bytesReceived = 100;
    network->statistics.bytesSent = 40;
    const Statistic& figures = connection().Api.Transport.Statistic;
    // Ticks of 0.6 s add up to 0.6 and then 1.2, so the second one passes a whole second and
    // refreshes the figures.
    connection().EngineCalls.Tick(0.6f);
    EXPECT_EQ(figures.InTrafficInSecond, 0u);
    connection().EngineCalls.Tick(0.6f);
    EXPECT_EQ(figures.InTrafficInSecond, 100u);
    EXPECT_EQ(figures.OutTrafficInSecond, 40u);
    // The figure is the difference from the last refresh: 250 - 100 = 150 received, and 40 - 40 =
    // 0 sent.
    network->statistics.bytesReceived = 250;
    connection().EngineCalls.Tick(0.6f);
    connection().EngineCalls.Tick(0.6f);
    EXPECT_EQ(figures.InTrafficInSecond, 150u);
    EXPECT_EQ(figures.OutTrafficInSecond, 0u);
}

}  // namespace
}  // namespace netclient::testing
