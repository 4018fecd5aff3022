/*
 * Implements the entity's own side of messaging: outgoing data is wrapped in a route that names
 * the entity by NetID and goes out through the connection's message sender. Stale messages are
 * dropped by small wrapping ids kept per application code, issued by GetNewestId and judged by
 * CheckNewestId on the same array. The entity registry fills the entity through SetData and then
 * starts it through CallOnNetStart, in that order, so start handlers see its ids and pose.
 */
#include "netclient/entities/ClientNetEntity.h"

#include "netclient/animator/AnimatorSync.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/messages/MessRouteNetEntity.h"

namespace netclient {
namespace {

constexpr int kLastNewestId = 250;
// A stored id this far above a received one means the sender wrapped round to 1.
constexpr int kNewestIdRestart = 100;

}  // namespace

ClientNetEntity::ClientNetEntity(OrvaneConnection& connection)
    : Connection(connection), transform(*this), OrvaneVars(*this) {}

bool ClientNetEntity::IsMy() const { return OwnerClientId == Connection.Api.MyId; }

void ClientNetEntity::SendMessage(std::uint8_t code, DataView data, OrvaneDeliveryType deliveryType, bool encrypt,
                                  int chennal) {
    std::uint8_t newestId = 0;
    // The ordering travels as an id inside the route, so both newest kinds are lowered to their
    // plain delivery before sending. For other kinds the id stays 0, which receivers take as
    // unordered.
    if (deliveryType == OrvaneDeliveryType::reliableNewest) {
        newestId = GetNewestId(code);
        deliveryType = OrvaneDeliveryType::reliable;
    } else if (deliveryType == OrvaneDeliveryType::unreliableNewest) {
        newestId = GetNewestId(code);
        deliveryType = OrvaneDeliveryType::unreliable;
    }
    sendRoute(InternalMessageCodes::RouteNetEntity, code, data, newestId, deliveryType, encrypt, chennal);
}

void ClientNetEntity::SendMessage(std::uint8_t code, INetworkSerrializeble& message, OrvaneDeliveryType deliveryType,
                                  bool encrypt, int chennal) {
    SendMessage(code, DataView(message.Serialize()), deliveryType, encrypt, chennal);
}

void ClientNetEntity::SendMessage(InternalMessageCodes internalCode, std::uint8_t code, DataView data,
                                  OrvaneDeliveryType deliveryType, bool encrypt, int chennal) {
    // The 0 means no ordering id, and the delivery type is not lowered here, so a newest kind
    // reaches the sender as it is.
    sendRoute(internalCode, code, data, 0, deliveryType, encrypt, chennal);
}

void ClientNetEntity::sendRoute(InternalMessageCodes internalCode, std::uint8_t code, DataView data,
                                std::uint8_t newestId, OrvaneDeliveryType deliveryType, bool encrypt, int channel) {
    InternalMessages::MessRouteNetEntity route;
    route.NetId = NetID;
    if (data) route.Data = Bytes(data->begin(), data->end());
    route.NewestId = newestId;
    Connection.NetworkCore.messageSender().SendMessageToServer(internalCode, code, DataView(route.Serialize()),
                                                               deliveryType, channel, encrypt);
}

void ClientNetEntity::Destroy() {
    // Ownership is tested here because the registry's DestroyNetEntity does not test it.
    if (IsMy()) Connection.Api.NetEntity.DestroyNetEntity(NetID);
}

// Raises no event and leaves out the announcement's OrvaneVars, which the registry applies
// separately.
void ClientNetEntity::SetData(const InternalMessages::MessNetEntityInstantiate& message) {
    TemplateName = message.Name;
    LocalId = message.LocalId;
    NetID = message.NetID;
    OwnerClientId = message.OwnerClientId;
    InitData = message.Data;
    transform.Position = message.Position;
    transform.Rotation = message.Rotation;
}

std::uint8_t ClientNetEntity::GetNewestId(std::uint8_t code) {
    // A stored 255 (only a peer can put it there) gives 0, which means no ordering.
    auto next = static_cast<std::uint8_t>(_inNewestId[code] + 1);
    // After 250 the sum is 251, so the next id is 1. Wrapping to 0 would switch the check off at
    // the receiver.
    if (next > kLastNewestId) next = 1;
    _inNewestId[code] = next;
    return next;
}

bool ClientNetEntity::CheckNewestId(std::uint8_t code, std::uint8_t id) {
    const std::uint8_t old = _inNewestId[code];
    // Even a refused id is stored, so a stale message lowers the mark: after 10 and 5, a 7 is accepted.
    _inNewestId[code] = id;
    // With 240 stored, a 3 is accepted because 237 is over 100. With 50 stored, a 45 is refused,
    // and so is another 50.
    return id > old || old - id > kNewestIdRestart;
}

void ClientNetEntity::SetAnimatorData(std::span<const std::uint8_t> data) {
    if (animatorSync) animatorSync->Deserrialize(data);
}

void ClientNetEntity::CallOnNetStart() {
    transform.FirstLoad();
    OnNetStart.Raise();
}

}  // namespace netclient
