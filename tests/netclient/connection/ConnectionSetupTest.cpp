#include "netclient/bits/BitOrvane.h"
#include "tests/netclient/connection/ConnectionFixture.h"

namespace netclient::testing {
namespace {

using transport::ConnectionStatus;
using ConnectionSetup = ConnectionFixture;

TEST_F(ConnectionSetup, AddressesOfFiveCharactersOrFewerLeaveTheConnectionUnusable) {
    struct Case {
        std::optional<std::string> address;
        bool valid;
    };
    // Length is the criterion: "1.2.3" has five characters and fails, while "a.b.cd" has six and
    // passes although it is no numeric address.
    const Case cases[] = {{std::nullopt, false}, {"1.2.3", false}, {"", false}, {"a.b.cd", true}, {"127.0.0.1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.value_or("(absent)"));
        // One capture per row, so the count of entries below belongs to a single connection.
        LogCapture captured;
        Config settings;
        settings.ServerIp = c.address;
        OrvaneConnection made(settings, fakePeers(network));
        EXPECT_EQ(made.IsInit, c.valid);
        EXPECT_EQ(captured.has('E', "Initialize", "Ip address must be specified (config.serverIp)"), !c.valid);
        if (c.valid) continue;
        made.Connect(Bytes{1});
        made.Registration(Bytes{1});
        EXPECT_EQ(captured.entries.back(), (LogEntry{'E', "Connect", "Config is not valid"}));
        // One error from construction and one from each of the two refused requests.
        EXPECT_EQ(captured.entries.size(), 3u);
    }
    EXPECT_TRUE(network->peersMade.empty());
    EXPECT_TRUE(network->connects.empty());
}

TEST_F(ConnectionSetup, FirstConnectMakesThePeerWithTheDefaultIdentifierAndSendsTheHail) {
    config.AppName = "";
    connection().Connect(hex("01 02 03"));
    ASSERT_EQ(network->peersMade.size(), 1u);
    EXPECT_EQ(network->peersMade[0].appIdentifier, "OrvaneNetwork");
    EXPECT_EQ(network->peersMade[0].simulatedLoss, 0.0f);
    // The default is written back into the caller's Config, which shows the connection works on
    // that object and not on a copy; the Config must outlive it.
    EXPECT_EQ(config.AppName, "OrvaneNetwork");
    ASSERT_EQ(network->connects.size(), 1u);
    EXPECT_EQ(network->connects[0].host, "127.0.0.1");
    EXPECT_EQ(network->connects[0].port, 8345);
    // Mode 0, then the payload length 3 as 16 bits with the low byte first, then the payload.
    EXPECT_EQ(hexOf(network->connects[0].hail), "00 03 00 01 02 03");
    EXPECT_EQ(log.entries, (std::vector<LogEntry>{{'I', "ApiConnection", "Connect"}}));
}

TEST_F(ConnectionSetup, RegistrationHailHasModeOneAndLogsNothing) {
    connection().Registration(std::nullopt);
    ASSERT_EQ(network->connects.size(), 1u);
    // An absent payload is still written with a length, here 0, so the hail keeps its three
    // leading bytes.
    EXPECT_EQ(hexOf(network->connects[0].hail), "01 00 00");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(ConnectionSetup, ConnectWithAMessageSendsItsSerializedBytes) {
    BitOrvane hail;
    hail.WriteValue(std::int32_t{7});
    hail.WriteValue(std::string_view("Bob"));
    connection().Connect(hail);
    ASSERT_EQ(network->connects.size(), 1u);
    // After mode 0 comes length 8: four bytes for the integer 7, one for the string length 3, and
    // three for "Bob".
    EXPECT_EQ(hexOf(network->connects[0].hail), "00 08 00 07 00 00 00 03 42 6F 62");
}

TEST_F(ConnectionSetup, SimulatedLossAndLatencyAreLoggedAndHandedToThePeer) {
    config.AppName = "Game";
    config.SimulateLoss = 20;
    config.SimulateLatency = 50;
    connection().Connect(Bytes{});
    ASSERT_EQ(network->peersMade.size(), 1u);
    EXPECT_EQ(network->peersMade[0].appIdentifier, "Game");
    // The config gives loss in percent and latency in milliseconds; the peer takes a fraction and
    // seconds, so 20 becomes 0.2 and 50 becomes 0.05.
    EXPECT_FLOAT_EQ(network->peersMade[0].simulatedLoss, 0.2f);
    EXPECT_FLOAT_EQ(network->peersMade[0].simulatedMinimumLatency, 0.05f);
    EXPECT_TRUE(log.has('I', "NetworkCore", "Bad connection emulation enabled. simulate_loss=20"));
    EXPECT_TRUE(log.has('I', "NetworkCore", "Bad connection emulation enabled. simulate_latency=50"));
}

TEST_F(ConnectionSetup, LaterRequestsReuseThePeer) {
    connection().Connect(Bytes{});
    network->queueStatus(ConnectionStatus::Disconnected, {}, "Connection lost");
    // Queuing a status message doesn't change what the peer reports as its status, and Connect
    // left that at Connecting, so it is set separately.
    network->status = ConnectionStatus::Disconnected;
    connection().EngineCalls.Tick(0);
    connection().Connect(Bytes{});
    EXPECT_EQ(network->peersMade.size(), 1u);
    EXPECT_EQ(network->connects.size(), 2u);
}

TEST_F(ConnectionSetup, ConnectWhileConnectedOnlyWarns) {
    accepted();
    connection().Connect(hex("09"));
    EXPECT_EQ(log.entries,
              (std::vector<LogEntry>{{'W', "NetworkCore", "Attention.Reconnecting.You are already connected."},
                                     {'I', "ApiConnection", "Connect"}}));
    EXPECT_EQ(network->connects.size(), 1u);
    EXPECT_TRUE(network->sent.empty());
    EXPECT_TRUE(connection().Api.Transport.IsConnected);
}

TEST_F(ConnectionSetup, HailPayloadBeyondSixteenBitsIsRefused) {
    connection().Connect(Bytes(65536, 0xAB));
    EXPECT_TRUE(network->connects.empty());
    EXPECT_TRUE(log.has('E', "Connect", "hail payload is longer than 65535 bytes"));

    // 65535 is the largest length the 16-bit field holds (FF FF). With the three leading bytes the
    // hail is 65538 long, and the earlier refusal doesn't block this request.
    connection().Connect(Bytes(65535, 0xAB));
    ASSERT_EQ(network->connects.size(), 1u);
    EXPECT_EQ(network->connects[0].hail.size(), 65538u);
    EXPECT_EQ(hexOf(Bytes(network->connects[0].hail.begin(), network->connects[0].hail.begin() + 3)), "00 FF FF");
}

TEST_F(ConnectionSetup, PeerThatCannotStartIsReported) {
    network->failToStart = true;
    connection().Connect(Bytes{});
    EXPECT_TRUE(network->connects.empty());
    EXPECT_TRUE(log.has('E', "NetworkCore", "the network peer could not start"));
}

TEST_F(ConnectionSetup, DestroyingTheConnectionShutsItsPeerDown) {
    connection().Connect(Bytes{});
    EXPECT_TRUE(network->peerAlive);
    dropConnection();
    EXPECT_FALSE(network->peerAlive);
}

TEST_F(ConnectionSetup, DisconnectAsksThePeerWithByeOnlyOnceAccepted) {
    connection().Connect(Bytes{});
    // The link is requested but not accepted, so there is nothing to say "Bye" to and the peer
    // isn't asked.
    connection().Disconnect();
    EXPECT_TRUE(network->disconnects.empty());
    accepted();
    connection().Disconnect();
    EXPECT_EQ(network->disconnects, (std::vector<std::string>{"Bye"}));
    // Connected until the pump reads the disconnection.
    EXPECT_TRUE(connection().Api.Transport.IsConnected);
}

TEST_F(ConnectionSetup, ReconnectRequestsAgainOnceTenSecondsHavePassed) {
    connection().Connect(hex("0A 0B"));
    network->status = ConnectionStatus::Disconnected;
    // Reconnect sends nothing by itself; it starts a wait that is counted in tick time.
    connection().NetworkCore.Reconnect();
    for (int i = 0; i < 10; ++i) connection().EngineCalls.Tick(1.0f);
    EXPECT_EQ(network->connects.size(), 1u);  // exactly 10 s is not more than 10 s
    connection().EngineCalls.Tick(0.5f);
    ASSERT_EQ(network->connects.size(), 2u);
    // The payload of the original Connect is remembered and sent again.
    EXPECT_EQ(hexOf(network->connects[1].hail), "00 02 00 0A 0B");
    // The wait runs once per Reconnect call: twelve more seconds bring no third request.
    for (int i = 0; i < 12; ++i) connection().EngineCalls.Tick(1.0f);
    EXPECT_EQ(network->connects.size(), 2u);
}

}  // namespace
}  // namespace netclient::testing
