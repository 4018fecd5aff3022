/*
 * Turns one received transport message into an event or a call on the connection's entity, chat or
 * instance API. UserData settles which bytes to read, splits off transform frames, parses the rest
 * into codes and data, and raises routeServer messages as an event. Other codes go on to
 * InternalMessage, which decodes the data into the type its code calls for and passes it to a
 * handler. The calls are direct, so a DecodeError from any step passes out through UserData. The
 * class keeps nothing between messages but the connection reference; room and entity state lives
 * in the connection's Api objects.
 */
#include "netclient/messaging/MessageSeparator.h"

#include <span>

#include "netclient/connection/OrvaneConnection.h"
#include "netclient/messages/ChatMessage.h"
#include "netclient/messages/DecodeError.h"
#include "netclient/messages/InstanceInfo.h"
#include "netclient/messages/MessClientBaseInfo.h"
#include "netclient/messages/MessClientBaseInfoList.h"
#include "netclient/messages/MessInstancesList.h"
#include "netclient/messages/MessNetEntityChangeOwner.h"
#include "netclient/messages/MessNetEntityDestroy.h"
#include "netclient/messages/MessNetEntityInstantiate.h"
#include "netclient/messages/MessRouteNetEntity.h"
#include "netclient/messaging/DataMessage.h"
#include "netclient/messaging/DecodeData.h"

namespace netclient {
void MessageSeparator::UserData(const transport::IncomingMessage& message) {
    // Declared outside the decrypt branch because the span may point into it: the decrypted buffer
    // has to live until the whole message is handled.
    std::optional<Bytes> opened;
    std::span<const std::uint8_t> bytes = message.data;
    if (message.channel == kEncryptedChannel) {
        const transport::IMessageCipher* key = _connection.NetworkCore.key();
        if (!key) return;
        opened = key->Decrypt(message.data);
        if (!opened) return;
        bytes = *opened;
    }
    // Guards the read of bytes[0] below. It comes after decryption, so a message that decrypts to
    // nothing is caught here too.
    if (bytes.empty()) throw DecodeError("empty data message");
    // Transform frames carry no header after their code.
    if (bytes[0] == static_cast<std::uint8_t>(InternalMessageCodes::netEntityFrameTransform)) {
        // subspan(1) drops the code byte: a 25-byte message hands 24 bytes on. The span is only a
        // view of this message's buffer, valid for the length of this call.
        _connection.Api.NetEntity.InTransformFrame(bytes.subspan(1));
        return;
    }

    const DataMessage parsed = DataMessage::Parse(bytes);
    const auto code = static_cast<InternalMessageCodes>(parsed.internalCode);
    if (code == InternalMessageCodes::routeServer) {
        _connection.Events.OnOrvaneIncommingMessage.Raise(parsed.externalCode, parsed.data);
        return;
    }
    InternalMessage(code, parsed.externalCode, parsed.data);
}

void MessageSeparator::InternalMessage(InternalMessageCodes internalCode, std::uint8_t externalCode,
                                       const std::optional<Bytes>& data) {
    Instances& instances = _connection.Api.Instances;
    NetEntityManager& entities = _connection.Api.NetEntity;
    switch (internalCode) {
    case InternalMessageCodes::RouteNetEntity:
        entities.InMessage(externalCode, decodeData<InternalMessages::MessRouteNetEntity>(data));
        return;
    case InternalMessageCodes::routeNetEntityAnim:
        entities.AnimMessage(decodeData<InternalMessages::MessRouteNetEntity>(data));
        return;
    // The data goes on undecoded here and for netEntityOrvaneVars, absent data included, so
    // reading it is left to the entity manager.
    case InternalMessageCodes::instanceSync: entities.InstanceSync(data); return;
    case InternalMessageCodes::netEntityInstantiate:
        entities.RemoteInstantiate(decodeData<InternalMessages::MessNetEntityInstantiate>(data));
        return;
    case InternalMessageCodes::netEntityDestroy:
        entities.RemoteDestroy(decodeData<InternalMessages::MessNetEntityDestroy>(data).NetId);
        return;
    case InternalMessageCodes::netEntityChangeOwner: {
        const auto change = decodeData<InternalMessages::MessNetEntityChangeOwner>(data);
        entities.ChangeOwner(change.NetId, change.Owner);
        return;
    }
    case InternalMessageCodes::netEntityOrvaneVars: entities.SyncVars(data); return;
    case InternalMessageCodes::ChatSystem:
        // Decoded even when nobody listens, so a malformed line is reported either way.
        _connection.Api.Chat.InMessage(decodeData<InternalMessages::ChatMessage>(data));
        return;
    case InternalMessageCodes::instanceList: {
        InternalMessages::MessInstancesList list = decodeData<InternalMessages::MessInstancesList>(data);
        // An empty list is raised as an absent value, not as an empty vector, so handlers must
        // test for presence before they read entries. The list goes only to the event; Current and
        // Clients stay as they are.
        std::optional<std::vector<InstanceInfo>> entries;
        if (!list.Instances.empty()) entries = std::move(list.Instances);
        _connection.Events.OnOrvaneInstancesList.Raise(entries);
        return;
    }
    case InternalMessageCodes::enterInInstance: enterInstance(data); return;
    case InternalMessageCodes::updateClientsInInctance:
        instances.SetClientUpdate(decodeData<InternalMessages::MessClientBaseInfoList>(data));
        return;
    case InternalMessageCodes::IncomingClient:
        instances.IncomingClient(decodeData<InternalMessages::MessClientBaseInfo>(data));
        return;
    case InternalMessageCodes::OutgoingClient:
        instances.OutgoingClient(decodeData<InternalMessages::MessClientBaseInfo>(data));
        return;
    case InternalMessageCodes::OutInstance: instances.OutInstance(); return;
    case InternalMessageCodes::instanceChangeOwner: changeOwner(data); return;
    default: return;
    }
}

void MessageSeparator::enterInstance(const std::optional<Bytes>& data) {
    // Decoding comes first: if it throws, the entities and the current room are still untouched
    // and no confirmation goes out.
    InstanceInfo entered = decodeData<InstanceInfo>(data);
    // The previous room's entities end before the new room becomes current.
    _connection.Api.NetEntity.ClearAll();
    Instances& instances = _connection.Api.Instances;
    instances.Current = entered;
    _connection.Config.SetFrameRate(entered.FrameRate);
    // Handlers get their own copy: one of them may leave the instance while the others still run.
    _connection.Events.OnOrvaneEnterInInstance.Raise(entered);
    // Sent last, once the old entities are cleared and the new room and its frame rate are in
    // place.
    _connection.NetworkCore.messageSender().SendMessageToServer(InternalMessageCodes::ConfirmEnterInInstance, 0,
                                                                Bytes{}, OrvaneDeliveryType::reliable, 0, false);
}

void MessageSeparator::changeOwner(const std::optional<Bytes>& data) {
    // The data is absent or too short to index below 4 bytes; bytes beyond the fourth are ignored.
    if (!data || data->size() < 4) throw DecodeError("owner change shorter than its 4-byte owner id");
    // Builds the id low byte first, whatever the byte order of the machine: 2C 01 00 00 gives 0x2C
    // + 0x01 * 256 = 300, and FF FF FF FF gives -1. Each byte is widened to unsigned before its
    // shift, so a high byte of 0x80 or more does not shift into the sign bit of an int.
    const auto owner = static_cast<std::int32_t>(std::uint32_t{(*data)[0]} | std::uint32_t{(*data)[1]} << 8 |
                                                 std::uint32_t{(*data)[2]} << 16 | std::uint32_t{(*data)[3]} << 24);
    _connection.Api.Instances.ChangeOwner(owner);
}

}  // namespace netclient
