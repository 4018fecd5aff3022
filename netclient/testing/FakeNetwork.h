#pragma once
// What a fake client peer was asked and what it reports, kept apart from the peer so that it outlives it: a test
// sees the calls of a peer the connection has already destroyed, and the peer's destruction itself.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "netclient/messages/Bytes.h"
#include "netclient/messaging/DataView.h"
#include "netclient/transport/ConnectionStatus.h"
#include "netclient/transport/DeliveryMethod.h"
#include "netclient/transport/IncomingMessage.h"
#include "netclient/transport/PeerSettings.h"
#include "netclient/transport/PeerStatistics.h"

namespace netclient::testing {

struct SentMessage {
    Bytes bytes;
    transport::DeliveryMethod method;
    int channel;
};

struct ConnectCall {
    std::string host;
    int port;
    Bytes hail;
};

struct FakeNetwork {
    // Made with
    std::vector<transport::PeerSettings> peersMade;
    bool peerAlive = false;
    bool failToStart = false;
    // Asked
    std::vector<ConnectCall> connects;
    bool refuseConnect = false;
    std::vector<std::string> disconnects;
    std::vector<SentMessage> sent;
    std::vector<std::string> cipherKeys;
    // Reported
    transport::ConnectionStatus status = transport::ConnectionStatus::Disconnected;
    transport::PeerStatistics statistics;
    std::deque<transport::IncomingMessage> incoming;

    static constexpr transport::ConnectionHandle kHandle = 1;

    // Queues a status change of the one connection, with the server's hail or the reason it closed.
    void queueStatus(transport::ConnectionStatus newStatus, Bytes hail = {}, std::string reason = {});
    // The server accepts: the status turns Connected and its hail is queued.
    void accept(std::int32_t clientId, DataView payload = std::nullopt);
    // Queues a data message from the server, as it arrives reliably ordered on channel.
    void queueData(Bytes bytes, int channel = 0);
};

}  // namespace netclient::testing
