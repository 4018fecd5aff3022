/*
 * Builds the incoming messages that a test wants the fake peer to deliver, appending them in
 * order.
 */
#include "netclient/testing/FakeNetwork.h"

#include <utility>

#include "netclient/connection/ServerHail.h"

namespace netclient::testing {

// Only queues the report: the status field stays as it is, and a test that needs both sets it too.
void FakeNetwork::queueStatus(transport::ConnectionStatus newStatus, Bytes hail, std::string reason) {
    transport::IncomingMessage message;
    message.kind = transport::MessageKind::StatusChanged;
    message.connection = kHandle;
    message.status = newStatus;
    message.data = std::move(hail);
    message.reason = std::move(reason);
    incoming.push_back(std::move(message));
}

void FakeNetwork::accept(std::int32_t clientId, DataView payload) {
    // Set at once, so sends are taken even before the queued change is read.
    status = transport::ConnectionStatus::Connected;
    queueStatus(transport::ConnectionStatus::Connected, ServerHail::Accept(clientId, payload));
}

void FakeNetwork::queueData(Bytes bytes, int channel) {
    transport::IncomingMessage message;
    message.kind = transport::MessageKind::Data;
    message.connection = kHandle;
    // Carries the network's status at the time of queueing.
    message.status = status;
    message.data = std::move(bytes);
    message.method = transport::DeliveryMethod::ReliableOrdered;
    message.channel = channel;
    incoming.push_back(std::move(message));
}

}  // namespace netclient::testing
