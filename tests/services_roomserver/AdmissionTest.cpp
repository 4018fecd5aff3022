/*
 * Checks how the room server admits and releases clients: the id and name each one gets, the
 * answer a refused one reads, and the reason passed on when either side ends the connection. A
 * refusal shows twice, first as a code and message answering the hail, then as the reason of the
 * Disconnected status. Joins and leaves are read from the server's log, with the expected line
 * rebuilt from the id the server handed out, so no test relies on a fixed id.
 */
#include "netclient/connection/ConnectHail.h"
#include "tests/services_roomserver/ServerFixture.h"

namespace roomserver::testing {
namespace {

using engine::transport::ConnectionStatus;
using Admission = ServerFixture;

TEST_F(Admission, AcceptedClientsGetTheirOwnIdsAndTheirHailNames) {
    auto first = player(41, "Ann");
    auto second = player(41, "Bob");  // the same claimed player id changes nothing
    EXPECT_GT(first->clientId, 0);
    EXPECT_NE(first->clientId, second->clientId);
    EXPECT_TRUE(logged("roomserver: client " + std::to_string(first->clientId) + " (Ann) joined"));
    EXPECT_TRUE(logged("roomserver: client " + std::to_string(second->clientId) + " (Bob) joined"));
}

TEST_F(Admission, HailsWithoutANameGetANumberedOne) {
    // This hail carries no player data, so the server builds a name from the id it assigns: id 7
    // would join as "Player 7".
    auto connected = RawClient::connect(port(), netclient::ConnectHail::Encode(1, std::nullopt));
    ASSERT_TRUE(connected.second.accepted);
    EXPECT_FALSE(connected.second.payload.has_value());
    const std::int32_t id = connected.second.clientId;
    EXPECT_TRUE(logged("roomserver: client " + std::to_string(id) + " (Player " + std::to_string(id) + ") joined"));
}

TEST_F(Admission, MalformedHailIsRefusedWithAReason) {
    auto connected = RawClient::connect(port(), Bytes{0x05});
    EXPECT_FALSE(connected.second.accepted);
    EXPECT_EQ(connected.second.code, 1);
    EXPECT_EQ(connected.second.message, "Malformed connect hail");
    EXPECT_EQ(connected.first->awaitStatus(ConnectionStatus::Disconnected).reason, "Refused");
}

TEST_F(Admission, WrongApplicationIdentifierIsDenied) {
    engine::transport::PeerConfig config;
    config.appIdentifier = "SomeOtherGame";
    // The test drives a bare Peer because the identifier belongs to the peer's own configuration.
    engine::transport::Peer stranger(config);
    ASSERT_TRUE(stranger.start());
    stranger.connect("127.0.0.1", port(), netclient::ConnectHail::Encode(0, std::nullopt));
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::optional<engine::transport::IncomingMessage> closed;
    while (!closed && std::chrono::steady_clock::now() < deadline) {
        stranger.waitMessage(std::chrono::milliseconds(20));
        while (auto message = stranger.readMessage()) {
            // Checked on every message read, so a connection that opened first and closed
            // afterwards would fail too.
            EXPECT_NE(message->status, ConnectionStatus::Connected);
            if (message->status == ConnectionStatus::Disconnected) closed = message;
        }
    }
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(closed->reason, "Wrong application identifier");
}

TEST_F(Admission, LeavingIsLoggedWithTheClientsReason) {
    auto ann = player(1, "Ann");
    ann->disconnect("Bye");
    EXPECT_TRUE(logged("roomserver: client " + std::to_string(ann->clientId) + " (Ann) left: Bye"));
}

TEST_F(Admission, StoppingTheServerTellsEveryClient) {
    auto ann = player(1, "Ann");
    server->stop();
    // A stopped server reports port 0, so the port has to be read before stop().
    EXPECT_EQ(server->port(), 0);
    EXPECT_EQ(ann->awaitStatus(ConnectionStatus::Disconnected).reason, "Server stopping");
}

}  // namespace
}  // namespace roomserver::testing
