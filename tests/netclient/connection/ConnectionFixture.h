#pragma once
// A connection to 127.0.0.1:8345 over the fake peer, with its log captured.

#include <memory>

#include <gtest/gtest.h>

#include "netclient/connection/OrvaneConnection.h"
#include "netclient/testing/FakePeer.h"
#include "tests/netclient/HexBytes.h"
#include "tests/netclient/connection/LogCapture.h"

namespace netclient::testing {

class ConnectionFixture : public ::testing::Test {
protected:
    ConnectionFixture() {
        config.ServerIp = "127.0.0.1";
        config.ServerPort = 8345;
    }

    OrvaneConnection& connection() {
        if (!_connection) _connection = std::make_unique<OrvaneConnection>(config, fakePeers(network));
        return *_connection;
    }
    void dropConnection() { _connection.reset(); }

    // Connected and accepted as client 7, with the confirmation and the log of it cleared.
    OrvaneConnection& accepted(std::int32_t clientId = 7) {
        connection().Connect(Bytes{});
        network->accept(clientId);
        connection().EngineCalls.Tick(0);
        network->sent.clear();
        log.entries.clear();
        return connection();
    }
    // Inside instance `id`, entered through the server's 202 (its 199 answer cleared).
    void enterInstance(std::int32_t id, std::int32_t owner = 0, std::uint8_t frameRate = 0) {
        InstanceInfo info;
        info.Id = id;
        info.Owner = owner;
        info.FrameRate = frameRate;
        const Bytes& data = info.Serialize();
        receive(InternalMessageCodes::enterInInstance, data);
        network->sent.clear();
    }
    // A data message from the server with the ordinary header, read at once.
    void receive(InternalMessageCodes code, const Bytes& data, std::uint8_t externalCode = 0) {
        Bytes message{static_cast<std::uint8_t>(code), externalCode, static_cast<std::uint8_t>(data.size()),
                      static_cast<std::uint8_t>(data.size() >> 8)};
        message.insert(message.end(), data.begin(), data.end());
        network->queueData(message);
        connection().EngineCalls.Tick(0);
    }
    const SentMessage& onlySent() {
        EXPECT_EQ(network->sent.size(), 1u);
        if (network->sent.empty()) throw std::runtime_error("nothing was sent");
        return network->sent.front();
    }

    LogCapture log;
    std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
    Config config;

private:
    std::unique_ptr<OrvaneConnection> _connection;
};

}  // namespace netclient::testing
