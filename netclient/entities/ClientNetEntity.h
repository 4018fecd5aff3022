#pragma once
// A networked entity on the client: an object that every client of one room shares. The server gives it its
// NetID and names its owner; the owner streams its transform, variables and animator, and only the owner may
// destroy it. Shared by reference between the registry, the scene binding and event handlers. Main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "netclient/connection/Delegates.h"
#include "netclient/frames/NetTransform.h"
#include "netclient/messages/Bytes.h"
#include "netclient/messages/INetworkSerrializeble.h"
#include "netclient/messages/MessNetEntityInstantiate.h"
#include "netclient/messaging/DataView.h"
#include "netclient/messaging/InternalMessageCodes.h"
#include "netclient/messaging/OrvaneDeliveryType.h"
#include "netclient/vars/OrvaneVars.h"

namespace netclient {

class AnimatorSync;
class OrvaneConnection;

class ClientNetEntity {
public:
    explicit ClientNetEntity(OrvaneConnection& connection);
    ClientNetEntity(const ClientNetEntity&) = delete;
    ClientNetEntity& operator=(const ClientNetEntity&) = delete;

    // The object template the clients build this entity from.
    std::optional<std::string> TemplateName;
    OrvaneConnection& Connection;
    // The id under which an own entity waits for the server's answer; 0 until then.
    std::int32_t LocalId = 0;
    // The server's id; 0 until known.
    std::int32_t NetID = 0;
    // 0 for an entity that no client owns.
    std::int32_t OwnerClientId = 0;
    NetTransform transform;
    // The application data of the announcement.
    std::optional<Bytes> InitData;
    // Set by the AnimatorSync made for this entity, while it lives.
    AnimatorSync* animatorSync = nullptr;
    ::netclient::OrvaneVars OrvaneVars;

    // Owned by this client.
    bool IsMy() const;
    // Registered under a server id.
    bool IsInit() const { return NetID != 0; }

    // When the entity is registered under its NetID, right after its transform's first load.
    Delegates::DelegateOnOrvaneNetEntityNetStart OnNetStart;
    // When the server destroys it, and for every entity when the registry is cleared.
    Delegates::DelegateOnOrvaneNetEntityDestroy OnNetDestroy;
    // For each routed message accepted for it, with the application's code.
    Delegates::DelegateOnOrvaneNetEntityInMessage OnInMessage;
    // After OwnerClientId took the new owner.
    Delegates::DelegateOnNetEntityChangeOwner OnChangeOwner;

    // A message to this entity's copies (code 2) under the application's code. reliableNewest and
    // unreliableNewest travel reliable and unreliable with the next newest-only id of the code, which receivers
    // use to drop stale messages; other deliveries carry no id. Failures are logged by the send path.
    void SendMessage(std::uint8_t code, DataView data, OrvaneDeliveryType deliveryType = OrvaneDeliveryType::reliable,
                     bool encrypt = false, int chennal = 0);
    void SendMessage(std::uint8_t code, INetworkSerrializeble& message,
                     OrvaneDeliveryType deliveryType = OrvaneDeliveryType::reliable, bool encrypt = false,
                     int chennal = 0);
    // The data for this entity under another internal code, with no newest-only id; delivery, channel and
    // encryption pass unchanged.
    void SendMessage(InternalMessageCodes internalCode, std::uint8_t code, DataView data,
                     OrvaneDeliveryType deliveryType = OrvaneDeliveryType::reliable, bool encrypt = false,
                     int chennal = 0);
    // An own entity asks the server to destroy it; otherwise nothing.
    void Destroy();
    // Takes the template name, ids, owner, data, position and rotation of an announcement.
    void SetData(const InternalMessages::MessNetEntityInstantiate& message);
    // The next newest-only id to send under the code: 1 to 250, then 1 again.
    std::uint8_t GetNewestId(std::uint8_t code);
    // Whether a received newest-only id is newer than the last one seen under the code: higher, or lower by more
    // than 100 (the sender started again from 1). The id is stored either way.
    bool CheckNewestId(std::uint8_t code, std::uint8_t id);
    // Hands an animator stream to the attached AnimatorSync; nothing without one.
    void SetAnimatorData(std::span<const std::uint8_t> data);

    // The transform's first load, then OnNetStart.
    void CallOnNetStart();
    void CallOnNetDestroy() { OnNetDestroy.Raise(); }
    void CallOnInMessage(std::uint8_t code, const std::optional<Bytes>& data) { OnInMessage.Raise(code, data); }
    void CallOnChangeOwner(std::int32_t owner) { OnChangeOwner.Raise(owner); }

private:
    void sendRoute(InternalMessageCodes internalCode, std::uint8_t code, DataView data, std::uint8_t newestId,
                   OrvaneDeliveryType deliveryType, bool encrypt, int channel);

    // Per code: the last newest-only id sent or received. Sending and receiving share the cell, so a new owner
    // continues above the ids the others have seen.
    std::array<std::uint8_t, 256> _inNewestId{};
};

}  // namespace netclient
