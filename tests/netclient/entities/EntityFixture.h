#pragma once
// A connection accepted as client 7 inside room 3 (frame rate 10), with helpers that play the server's entity
// commands and read back what the registry sent.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "netclient/entities/ClientNetEntity.h"
#include "netclient/entities/NetEntityManager.h"
#include "netclient/messages/MessNetEntityInstantiate.h"
#include "netclient/messages/MessRouteNetEntity.h"
#include "tests/netclient/connection/ConnectionFixture.h"

namespace netclient::testing {

inline constexpr std::int32_t kMe = 7;
inline constexpr std::int32_t kOther = 9;

class EntityFixture : public ConnectionFixture {
protected:
    EntityFixture() {
        accepted(kMe);
        enterInstance(3, 0, 10);
        manager().SetClock([this] { return now; });
    }

    NetEntityManager& manager() { return connection().Api.NetEntity; }

    static InternalMessages::MessNetEntityInstantiate announcement(std::int32_t netId, std::int32_t owner,
                                                                   const char* name = "Crate") {
        InternalMessages::MessNetEntityInstantiate entity;
        entity.Name = name;
        entity.NetID = netId;
        entity.OwnerClientId = owner;
        return entity;
    }
    // A whole data message of the server, with the ordinary header.
    static Bytes dataMessage(InternalMessageCodes code, const Bytes& data, std::uint8_t externalCode = 0) {
        // Sized up front: grown from a four-byte list instead, GCC 12 at -O3 warns falsely on the insert.
        Bytes message;
        message.reserve(4 + data.size());
        message.push_back(static_cast<std::uint8_t>(code));
        message.push_back(externalCode);
        message.push_back(static_cast<std::uint8_t>(data.size()));
        message.push_back(static_cast<std::uint8_t>(data.size() >> 8));
        message.insert(message.end(), data.begin(), data.end());
        return message;
    }
    // Queues the announcement without reading it yet.
    void queueAnnouncement(std::int32_t netId, std::int32_t owner) {
        network->queueData(
            dataMessage(InternalMessageCodes::netEntityInstantiate, announcement(netId, owner).Serialize()));
    }
    void announce(std::int32_t netId, std::int32_t owner) {
        queueAnnouncement(netId, owner);
        connection().EngineCalls.Tick(0);
    }
    void receiveRoute(InternalMessageCodes code, std::int32_t netId, const Bytes& data, std::uint8_t externalCode = 0,
                      std::uint8_t newestId = 0) {
        InternalMessages::MessRouteNetEntity route;
        route.NetId = netId;
        route.Data = data;
        route.NewestId = newestId;
        receive(code, route.Serialize(), externalCode);
    }
    // A transform frame as the server sends it: the code, then the payload.
    void receiveFrame(const Bytes& payload) {
        Bytes message{static_cast<std::uint8_t>(InternalMessageCodes::netEntityFrameTransform)};
        message.insert(message.end(), payload.begin(), payload.end());
        network->queueData(message);
        connection().EngineCalls.Tick(0);
    }
    // An own entity, registered through the server's answer to its request (the sent request is cleared).
    std::shared_ptr<ClientNetEntity> ownEntity(std::int32_t netId) {
        auto entity = std::make_shared<ClientNetEntity>(connection());
        manager().Instantiate(entity);
        auto answer = announcement(netId, kMe);
        answer.LocalId = entity->LocalId;
        receive(InternalMessageCodes::netEntityInstantiate, answer.Serialize());
        network->sent.clear();
        return entity;
    }
    // The internal codes of everything sent, in order.
    std::vector<int> sentCodes() const {
        std::vector<int> codes;
        for (const SentMessage& sent : network->sent) codes.push_back(sent.bytes.at(0));
        return codes;
    }
    // The data of a sent message with the ordinary header.
    static Bytes dataOf(const SentMessage& sent) { return Bytes(sent.bytes.begin() + 4, sent.bytes.end()); }

    std::chrono::steady_clock::time_point now{};
};

}  // namespace netclient::testing
