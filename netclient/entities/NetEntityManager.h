#pragma once
// The registry of networked entities of one connection (OrvaneApi::NetEntity): it asks the server to create and
// destroy the client's own entities, builds local copies of the entities the server announces (those no client
// owns at a bounded rate per frame), routes messages to entities, applies ownership changes, sends the own
// entities' changed transforms and variables once per network frame, and asks for a resynchronisation of the room
// when it keeps meeting ids it does not know. The pump and the message dispatch call in; everything runs on the
// main thread.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <span>

#include "netclient/bits/BitOrvane.h"
#include "netclient/common/MonotonicClock.h"
#include "netclient/entities/ClientNetEntity.h"
#include "netclient/entities/QueueInstantiateDestroy.h"
#include "netclient/frames/Frame.h"
#include "netclient/messages/Bytes.h"
#include "netclient/messages/INetworkSerrializeble.h"
#include "netclient/messages/MessNetEntityInstantiate.h"
#include "netclient/messages/MessRouteNetEntity.h"
#include "netclient/messaging/DataView.h"

namespace netclient {

class OrvaneConnection;

class NetEntityManager {
public:
    explicit NetEntityManager(OrvaneConnection& connection);
    NetEntityManager(const NetEntityManager&) = delete;
    NetEntityManager& operator=(const NetEntityManager&) = delete;

    // For the application.
    // Asks the server to create an own entity (code 210) under a fresh LocalId, with the entity's template name,
    // pose and the data; it waits unregistered until the server answers. Sent whether or not the link is up.
    void Instantiate(const std::shared_ptr<ClientNetEntity>& entity, DataView data = std::nullopt);
    // The same with the message's bytes, only while connected; otherwise nothing.
    void Instantiate(const std::shared_ptr<ClientNetEntity>& entity, INetworkSerrializeble& message);
    // The registered entity, or null.
    std::shared_ptr<ClientNetEntity> GetById(std::int32_t netID) const;
    // The registered entities of that owner, filtered while the caller iterates.
    auto GetByClientId(std::int32_t clientId) const {
        return _entities | std::views::values |
               std::views::filter([clientId](const std::shared_ptr<ClientNetEntity>& entity) {
                   return entity->OwnerClientId == clientId;
               });
    }
    // Every registered entity, in NetID order.
    auto GetAll() const { return _entities | std::views::values; }
    std::size_t Count() const { return _entities.size(); }

    // For the pump.
    // Every frame: up to Config::SmoothingInstantiate deferred creations and destructions.
    void QueueWorker();
    // Each network frame: the own entities' changed variables, then their changed transforms in one frame
    // (code 214, unreliableNewest, channel 0); a frame whose count would exceed 16 bits goes in several parts.
    void SendTransforms();
    // Each network frame, after SendTransforms: every registered transform takes its frame.
    void FrameUpdate();

    // For the message dispatch.
    // 210 and each record of a 203 answer: the answer to an own request registers the waiting entity; any other
    // announcement builds a copy (offered to OrvaneEvents::OnOrvaneNetEntityInstantiate), deferred for entities
    // no client owns while smoothing is on. A registered NetID is ignored.
    void RemoteInstantiate(const InternalMessages::MessNetEntityInstantiate& message);
    // 212: removes the entity and raises its OnNetDestroy (deferred like creations); an unknown id is ignored.
    void RemoteDestroy(std::int32_t netId);
    // 215: the entity takes the new owner, then raises OnChangeOwner; an unknown id is a miss.
    void ChangeOwner(std::int32_t netId, std::int32_t owner);
    // 2: the entity's OnInMessage under the application's code, unless its newest-only id is stale; an unknown
    // id is a miss.
    void InMessage(std::uint8_t code, const InternalMessages::MessRouteNetEntity& mess);
    // As InMessage, but the given id is always checked; a stale message is dropped with a warning.
    void InMessageNewest(std::uint8_t code, std::uint8_t id, const InternalMessages::MessRouteNetEntity& mess);
    // 3: the entity's animator stream (see AnimatorSync::Deserrialize); an unknown id is a miss.
    void AnimMessage(const InternalMessages::MessRouteNetEntity& mess);
    // 216: the data as a MessRouteNetEntity carrying the entity's variables; an unknown id is a miss. Throws
    // DecodeError when it does not decode.
    void SyncVars(const std::optional<Bytes>& data);
    // 214 (everything after the code): each record for a registered entity becomes its Candidate, a later one for
    // the same entity replacing an earlier one; other records are skipped. Throws DecodeError for a damaged frame.
    void InTransformFrame(std::span<const std::uint8_t> message);
    // 203: every listed entity as RemoteInstantiate, then the miss count is reset. An error while decoding or
    // creating is logged ("instanceSync") and leaves the count.
    void InstanceSync(const std::optional<Bytes>& data);
    // 202, before the new room becomes current: OnNetDestroy for every entity, own ones included, then the
    // registry and the waiting requests are emptied. A handler's error propagates and leaves both.
    void ClearAll();

    // Called by ClientNetEntity::Destroy: a registered id is removed and its destruction sent (code 212); no
    // local event.
    void DestroyNetEntity(std::int32_t netId);
    // A message for an unregistered id: after five such misses at least 10 seconds after the last automatic
    // resynchronisation, with no deferred work pending, asks for one (when Config::AutoSyncInstance is set).
    void EntityNotFound(std::int32_t netID);

    // Replaces the clock of the resynchronisation wait, which restarts from the clock's present time.
    void SetClock(MonotonicClock clock);

private:
    void QueueWorkerInstantiate(const InternalMessages::MessNetEntityInstantiate& message);
    // Removes a registered entity and raises its OnNetDestroy; nothing for an unknown id.
    void destroyRemote(std::int32_t netId);
    // The registered entity, held while its handlers run, or null after counting a miss.
    std::shared_ptr<ClientNetEntity> registeredOrMiss(std::int32_t netId);
    void sendFrame(NetEntities::Frame& frame);

    OrvaneConnection& _connection;
    std::map<std::int32_t, std::shared_ptr<ClientNetEntity>> _entities;
    std::map<std::int32_t, std::shared_ptr<ClientNetEntity>> _awaiting;
    std::deque<QueueInstantiateDestroy> _queueInstantiateDestroys;
    std::int32_t entityNotFound = 0;
    MonotonicClock clock_;
    std::chrono::steady_clock::time_point _autoSyncLastTime;
    BitOrvane _bitBuffer;
    NetEntities::Frame frame_;
};

}  // namespace netclient
