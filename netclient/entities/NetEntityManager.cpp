/*
 * Keeps the map from net id to entity in step with the server. An own entity goes from Instantiate
 * into the waiting map and moves to the registry when RemoteInstantiate meets its LocalId again;
 * other announcements are built at once or pass through a queue that QueueWorker drains. Lookups
 * made through registeredOrMiss feed one miss counter, which can end in a request to resynchronise
 * the room. Event handlers run inside these calls and may call back in, so an entity is held by a
 * shared pointer while its events are raised.
 */
#include "netclient/entities/NetEntityManager.h"

#include <exception>
#include <vector>

#include "netclient/common/Tools.h"
#include "netclient/connection/Log.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/frames/TransformFrameCodec.h"
#include "netclient/messages/MessInstanceSync.h"
#include "netclient/messages/MessNetEntityDestroy.h"
#include "netclient/messages/MessNetVars.h"
#include "netclient/messaging/DecodeData.h"

namespace netclient {
namespace {

using namespace InternalMessages;

constexpr auto kAutoSyncWait = std::chrono::seconds(10);
constexpr std::int32_t kMissesBeforeSync = 5;

}  // namespace

// The last initialiser calls clock_, which works because clock_ is declared before
// _autoSyncLastTime. The wait therefore runs from construction, and misses in the first ten
// seconds are not counted.
NetEntityManager::NetEntityManager(OrvaneConnection& connection)
    : _connection(connection), clock_(std::chrono::steady_clock::now), _autoSyncLastTime(clock_()) {}

void NetEntityManager::SetClock(MonotonicClock clock) {
    clock_ = std::move(clock);
    // Taken again from the new clock, since a difference between the times of two clocks would
    // mean nothing.
    _autoSyncLastTime = clock_();
}

void NetEntityManager::Instantiate(const std::shared_ptr<ClientNetEntity>& entity, DataView data) {
    entity->LocalId = Tools::GetNewID();
    // Entered before the request is sent, so the answer finds the entity waiting.
    _awaiting[entity->LocalId] = entity;
    MessNetEntityInstantiate request;
    request.Name = entity->TemplateName;
    request.LocalId = entity->LocalId;
    if (data) request.Data = Bytes(data->begin(), data->end());
    request.Position = entity->transform.Position;
    request.Rotation = entity->transform.Rotation;
    _connection.NetworkCore.messageSender().SendMessageToServer(InternalMessageCodes::netEntityInstantiate, 0,
                                                                DataView(request.Serialize()),
                                                                OrvaneDeliveryType::reliable, 0, false);
    // Misses already counted lead to a resynchronisation here at once, without the five misses or
    // the ten seconds that EntityNotFound asks for; _autoSyncLastTime stays as it was.
    if (entityNotFound == 0) return;
    entityNotFound = 0;
    if (_connection.Config.AutoSyncInstance) _connection.Api.Instances.SyncInstance();
}

void NetEntityManager::Instantiate(const std::shared_ptr<ClientNetEntity>& entity, INetworkSerrializeble& message) {
    if (!_connection.Api.Transport.IsConnected) return;
    Instantiate(entity, DataView(message.Serialize()));
}

std::shared_ptr<ClientNetEntity> NetEntityManager::GetById(std::int32_t netID) const {
    const auto found = _entities.find(netID);
    return found == _entities.end() ? nullptr : found->second;
}

void NetEntityManager::QueueWorker() {
    for (int done = 0; done < _connection.Config.SmoothingInstantiate && !_queueInstantiateDestroys.empty(); ++done) {
        // Taken out and popped before it is handled: the handlers it runs may append to the queue,
        // and the item must not depend on the queue's storage.
        const QueueInstantiateDestroy item = std::move(_queueInstantiateDestroys.front());
        _queueInstantiateDestroys.pop_front();
        if (item.type == QueueInstantiateDestroy::kDestroy) {
            destroyRemote(item.netID);
        } else {
            QueueWorkerInstantiate(item.message);
        }
    }
}

void NetEntityManager::SendTransforms() {
    frame_.Clear();
    try {
        for (const auto& [netId, entity] : _entities) {
            if (!entity->IsMy()) continue;
            // Runs for each own entity, even one whose transform has not changed, so variables do
            // not depend on movement.
            entity->OrvaneVars.Update();
            if (entity->transform.CheckHasChanged()) frame_.Entities.push_back(entity->transform.GetFrameData(netId));
        }
    } catch (const std::exception&) {
        // The walk ends here; what was collected still goes out.
    }
    if (!frame_.Entities.empty()) sendFrame(frame_);
}

void NetEntityManager::sendFrame(NetEntities::Frame& frame) {
    const Bytes& bytes = frame.Serialize();
    // Halves are measured again by the recursive call, so a very long frame splits as often as
    // needed: 5 records become 2 and 3, in the same order. A single record is sent whatever its
    // size, which ends the recursion.
    if (bytes.size() > TransformFrameCodec::kMaxFrameBytes && frame.Entities.size() > 1) {
        // The count is a signed 16-bit number: a longer frame goes in halves rather than with a wrapped count.
        const auto middle = frame.Entities.begin() + static_cast<std::ptrdiff_t>(frame.Entities.size() / 2);
        NetEntities::Frame first;
        first.Entities.assign(frame.Entities.begin(), middle);
        NetEntities::Frame second;
        second.Entities.assign(middle, frame.Entities.end());
        sendFrame(first);
        sendFrame(second);
        return;
    }
    _bitBuffer = TransformFrameCodec::Write(bytes);
    _connection.NetworkCore.messageSender().SendMessageToServer(InternalMessageCodes::netEntityFrameTransform, 0,
                                                                DataView(_bitBuffer.Data()),
                                                                OrvaneDeliveryType::unreliableNewest, 0, false);
}

void NetEntityManager::FrameUpdate() {
    for (const auto& [netId, entity] : _entities) entity->transform.StartFrame();
}

void NetEntityManager::RemoteInstantiate(const MessNetEntityInstantiate& message) {
    // This lets a resynchronisation list the whole room: entities already here keep their state
    // and only the missing ones are added.
    if (_entities.contains(message.NetID)) return;
    const auto waiting = _awaiting.find(message.LocalId);
    // The owner is compared too, because LocalId is chosen by the requesting client and another
    // client's announcement may carry a number that is waiting here.
    if (waiting != _awaiting.end() && message.OwnerClientId == _connection.Api.MyId) {
        // A copy, not a reference: the erase below destroys the map's own pointer.
        const std::shared_ptr<ClientNetEntity> entity = waiting->second;
        _awaiting.erase(waiting);
        // Registered before OnNetStart is raised, so its handlers can already find the entity by
        // its id.
        _entities[message.NetID] = entity;
        // The server's pose replaces the requested one.
        entity->SetData(message);
        entity->CallOnNetStart();
        return;
    }
    if (_connection.Config.SmoothingInstantiate != 0 && message.OwnerClientId == 0) {
        _queueInstantiateDestroys.emplace_back(message);
        return;
    }
    QueueWorkerInstantiate(message);
}

void NetEntityManager::QueueWorkerInstantiate(const MessNetEntityInstantiate& message) {
    // Checked again because the id may have been registered while this announcement waited in the
    // queue.
    if (_entities.contains(message.NetID)) return;
    auto offered = std::make_shared<ClientNetEntity>(_connection);
    // Filled before the event, so the instantiator can read the template name, pose and variables
    // from the offered entity.
    offered->SetData(message);
    offered->OrvaneVars.SetInitVars(message.OrvaneVars);
    // The scene's instantiator builds the template and answers the entity of the new object, or nothing.
    std::shared_ptr<ClientNetEntity> built = _connection.Events.OnOrvaneNetEntityInstantiate.Raise(offered);
    // The answer may be another object than the one offered, so it receives the variables and the
    // announcement as well.
    if (built) {
        built->OrvaneVars.SetInitVars(message.OrvaneVars);
        built->SetData(message);
    } else {
        // With no answer the offered entity itself is registered, and later messages for the id
        // still find a target.
        built = offered;
    }
    _entities[message.NetID] = built;
    built->CallOnNetStart();
}

void NetEntityManager::RemoteDestroy(std::int32_t netId) {
    const auto found = _entities.find(netId);
    if (found == _entities.end()) return;
    // The entity stays registered, and goes on receiving messages, until its turn in the queue.
    // The item holds only the id, which destroyRemote looks up again.
    if (_connection.Config.SmoothingInstantiate != 0 && found->second->OwnerClientId == 0) {
        _queueInstantiateDestroys.emplace_back(netId);
        return;
    }
    destroyRemote(netId);
}

void NetEntityManager::destroyRemote(std::int32_t netId) {
    const auto found = _entities.find(netId);
    if (found == _entities.end()) return;
    const std::shared_ptr<ClientNetEntity> entity = found->second;
    // Removed before the event: a handler that calls DestroyNetEntity for this id then finds
    // nothing and sends no request to the server.
    _entities.erase(found);
    entity->CallOnNetDestroy();
}

std::shared_ptr<ClientNetEntity> NetEntityManager::registeredOrMiss(std::int32_t netId) {
    const auto found = _entities.find(netId);
    if (found != _entities.end()) return found->second;
    EntityNotFound(netId);
    return nullptr;
}

void NetEntityManager::ChangeOwner(std::int32_t netId, std::int32_t owner) {
    const std::shared_ptr<ClientNetEntity> entity = registeredOrMiss(netId);
    if (!entity) return;
    entity->OwnerClientId = owner;
    entity->CallOnChangeOwner(owner);
}

void NetEntityManager::InMessage(std::uint8_t code, const MessRouteNetEntity& mess) {
    const std::shared_ptr<ClientNetEntity> entity = registeredOrMiss(mess.NetId);
    if (!entity) return;
    // Id 0 marks a message without newest-only order; it skips the check and so leaves the stored
    // id alone.
    if (mess.NewestId != 0 && !entity->CheckNewestId(code, mess.NewestId)) return;
    entity->CallOnInMessage(code, mess.Data);
}

void NetEntityManager::InMessageNewest(std::uint8_t code, std::uint8_t id, const MessRouteNetEntity& mess) {
    const std::shared_ptr<ClientNetEntity> entity = registeredOrMiss(mess.NetId);
    if (!entity) return;
    // Here an id of 0 is checked like the others. After id 7, for example, id 5 is lower by only 2
    // and is dropped.
    if (!entity->CheckNewestId(code, id)) {
        Log::Warning("InMessageNewest", "Drop old message");
        return;
    }
    entity->CallOnInMessage(code, mess.Data);
}

void NetEntityManager::AnimMessage(const MessRouteNetEntity& mess) {
    const std::shared_ptr<ClientNetEntity> entity = registeredOrMiss(mess.NetId);
    if (!entity) return;
    // Missing data becomes an empty span, so the entity is still called.
    entity->SetAnimatorData(mess.Data ? std::span<const std::uint8_t>(*mess.Data) : std::span<const std::uint8_t>());
}

void NetEntityManager::SyncVars(const std::optional<Bytes>& data) {
    const MessRouteNetEntity route = decodeData<MessRouteNetEntity>(data);
    const std::shared_ptr<ClientNetEntity> entity = registeredOrMiss(route.NetId);
    if (!entity) return;
    // The inner message is decoded only once the entity is known; for an unknown id its bytes are
    // never looked at.
    entity->OrvaneVars.NetVars().InData(decodeData<MessNetVars>(route.Data));
}

void NetEntityManager::InTransformFrame(std::span<const std::uint8_t> message) {
    // The whole frame is decoded before the loop, so an error thrown here leaves the candidates
    // untouched.
    NetEntities::Frame frame = TransformFrameCodec::Read(message);
    for (NetEntities::EntityFrameData& record : frame.Entities) {
        // Looked up directly rather than through registeredOrMiss, so an unknown id in a transform
        // frame does not count as a miss.
        const auto found = _entities.find(record.NetId);
        if (found != _entities.end()) found->second->transform.Candidate = std::move(record);
    }
}

void NetEntityManager::InstanceSync(const std::optional<Bytes>& data) {
    try {
        const MessInstanceSync sync = decodeData<MessInstanceSync>(data);
        // An exception from one entity ends the loop; those handled before it stay registered or
        // queued.
        for (const MessNetEntityInstantiate& entity : sync.NetEntities) RemoteInstantiate(entity);
        entityNotFound = 0;
    } catch (const std::exception&) {
        Log::Info("instanceSync", "the instance will be updated in the next network frame");
    }
}

void NetEntityManager::ClearAll() {
    // Handlers destroy their scene objects, whose own entities then leave the registry: walk a snapshot, which
    // also keeps every entity alive until the walk is over.
    std::vector<std::shared_ptr<ClientNetEntity>> snapshot;
    snapshot.reserve(_entities.size());
    for (const auto& [netId, entity] : _entities) snapshot.push_back(entity);
    for (const std::shared_ptr<ClientNetEntity>& entity : snapshot) entity->CallOnNetDestroy();
    // Emptied after the handlers have run, so entities can still be found by id during the walk.
    _entities.clear();
    _awaiting.clear();
}

void NetEntityManager::DestroyNetEntity(std::int32_t netId) {
    const auto found = _entities.find(netId);
    if (found == _entities.end()) return;
    // The caller may be the entity itself, held only by the registry.
    const std::shared_ptr<ClientNetEntity> keep = found->second;
    // A destruction the server announces for this id afterwards finds nothing in RemoteDestroy and
    // raises no event.
    _entities.erase(found);
    MessNetEntityDestroy destroyed;
    destroyed.NetId = netId;
    _connection.NetworkCore.messageSender().SendMessageToServer(InternalMessageCodes::netEntityDestroy, 0,
                                                                DataView(destroyed.Serialize()),
                                                                OrvaneDeliveryType::reliable, 0, false);
}

void NetEntityManager::EntityNotFound(std::int32_t /*netID*/) {
    // The unknown id may belong to a creation still in the queue, so the miss is not counted.
    if (!_queueInstantiateDestroys.empty()) return;
    if (clock_() - _autoSyncLastTime < kAutoSyncWait) return;
    // With the last resynchronisation at 0 s, misses at 3 s and 9 s are ignored, those at 10, 11,
    // 12 and 13 s raise the count to 4, and one at 14 s reaches 5 and goes on. The next wait then
    // runs until 24 s.
    if (++entityNotFound < kMissesBeforeSync) return;
    _autoSyncLastTime = clock_();
    entityNotFound = 0;
    if (_connection.Config.AutoSyncInstance) _connection.Api.Instances.SyncInstance();
}

}  // namespace netclient
