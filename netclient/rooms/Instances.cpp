/*
 * Sends the client's room requests and applies the server's room commands to Current and Clients.
 * A request changes neither of them: both change only when the server's command arrives through
 * MessageSeparator. Commands about a room's clients or owner first pass inInstance, then update
 * the state and raise their event last, so handlers see the finished state.
 */
#include "netclient/rooms/Instances.h"

#include <string>

#include "netclient/connection/Log.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/messages/MessInstanceCreate.h"
#include "netclient/messages/MessInstanceEnter.h"

namespace netclient {
namespace {

// Room requests share one ordered channel, so the server sees them in the order they were made.
constexpr int kInstanceChannel = 20;

// The result always holds a value: absent data becomes an empty buffer, so a request's Data field
// is never left unset.
std::optional<Bytes> bytesOf(DataView data) { return data ? Bytes(data->begin(), data->end()) : Bytes{}; }

RemoteClient remoteClientOf(const InternalMessages::MessClientBaseInfo& client) {
    return {client.Id, client.Name, client.Data};
}

}  // namespace

void Instances::InstanceList() {
    send(InternalMessageCodes::instanceList, Bytes{}, OrvaneDeliveryType::reliableOrdered, kInstanceChannel);
}

void Instances::Create(const std::string& name, std::int32_t maxClients, std::uint8_t type, DataView data,
                       std::optional<std::string> password, bool visible) {
    InternalMessages::MessInstanceCreate request;
    request.Type = type;
    request.MaxClients = maxClients;
    request.Name = name;
    request.Data = bytesOf(data);
    request.Password = std::move(password);
    request.Visible = visible;
    send(InternalMessageCodes::instanceCreate, request.Serialize(), OrvaneDeliveryType::reliableOrdered,
         kInstanceChannel);
}

void Instances::Create(const std::string& name, std::int32_t maxClients, std::uint8_t type,
                       std::optional<std::string> password, bool visible) {
    // Bytes{} selects the DataView overload, which builds and sends the request; the message
    // overload below ends there too.
    Create(name, maxClients, type, Bytes{}, std::move(password), visible);
}

void Instances::Create(const std::string& name, std::int32_t maxClients, std::uint8_t type,
                       INetworkSerrializeble* message, std::optional<std::string> password, bool visible) {
    if (!message) {
        Create(name, maxClients, type, Bytes{}, std::move(password), visible);
        return;
    }
    Create(name, maxClients, type, DataView(message->Serialize()), std::move(password), visible);
}

void Instances::EnterToInstance(std::int32_t instanceId, std::optional<std::string> password, DataView data) {
    InternalMessages::MessInstanceEnter request;
    request.Id = instanceId;
    request.Password = std::move(password);
    request.Data = bytesOf(data);
    send(InternalMessageCodes::enterInInstance, request.Serialize(), OrvaneDeliveryType::reliableOrdered,
         kInstanceChannel);
}

void Instances::EnterToInstance(std::int32_t instanceId, INetworkSerrializeble* message,
                                std::optional<std::string> password) {
    if (!message) return;
    EnterToInstance(instanceId, std::move(password), DataView(message->Serialize()));
}

void Instances::ExitInstance() {
    // Current is only tested, not reset. Until OutInstance runs, commands from the server still
    // apply to this room, and a second call sends a second request.
    if (!Current) return;
    send(InternalMessageCodes::OutInstance, Bytes{}, OrvaneDeliveryType::reliable, 0);
}

void Instances::SyncInstance() { send(InternalMessageCodes::instanceSync, Bytes{}, OrvaneDeliveryType::reliable, 0); }

void Instances::ClientsUpdate() {
    // The presence test must come first, as reading Id through an absent Current is undefined.
    if (!Current || Current->Id == 0) return;
    send(InternalMessageCodes::updateClientsInInctance, Bytes{}, OrvaneDeliveryType::reliable, 0);
}

void Instances::SetClientUpdate(const InternalMessages::MessClientBaseInfoList& list) {
    if (!inInstance("Client list")) return;
    // The list is a full replacement, so clients missing from it disappear without an
    // OnOrvaneOutcomingClient event. A repeated id overwrites the earlier entry: ids 3, 5, 5 leave
    // two entries and a count of 2.
    Clients.clear();
    for (const InternalMessages::MessClientBaseInfo& client : list.Clients)
        Clients.insert_or_assign(client.Id, remoteClientOf(client));
    Current->Clients = static_cast<std::int32_t>(Clients.size());
    // Raised last: a handler may change Current or Clients, and nothing here reads them
    // afterwards.
    _connection.Events.OnOrvaneClientsUpdate.Raise();
}

void Instances::IncomingClient(const InternalMessages::MessClientBaseInfo& client) {
    if (!inInstance("Incoming client")) return;
    const RemoteClient arrived = remoteClientOf(client);
    // A client already known is replaced, so the count does not grow, yet the event is still
    // raised.
    Clients.insert_or_assign(arrived.Id, arrived);
    Current->Clients = static_cast<std::int32_t>(Clients.size());
    _connection.Events.OnOrvaneIncomingClient.Raise(arrived);
}

void Instances::OutgoingClient(const InternalMessages::MessClientBaseInfo& client) {
    if (!inInstance("Outgoing client")) return;
    const auto found = Clients.find(client.Id);
    if (found == Clients.end()) return;
    // Taken out of the map before erase destroys the entry, because the event still needs it.
    // Handlers get the departed client while Clients no longer holds it.
    const RemoteClient left = std::move(found->second);
    Clients.erase(found);
    Current->Clients = static_cast<std::int32_t>(Clients.size());
    _connection.Events.OnOrvaneOutcomingClient.Raise(left);
}

void Instances::OutInstance() {
    // Both are emptied before the event, so a handler that looks at Current finds no room. There
    // is no inInstance test here: the event is raised even if the client was in no room.
    Current.reset();
    Clients.clear();
    _connection.Events.OnExitInstance.Raise();
}

void Instances::ChangeOwner(std::int32_t owner) {
    if (!inInstance("Owner change")) return;
    Current->Owner = owner;
    // Passes the parameter rather than Current->Owner, so the value does not depend on Current
    // while handlers run.
    _connection.Events.OnChangeOwner.Raise(owner);
}

void Instances::send(InternalMessageCodes code, DataView data, OrvaneDeliveryType deliveryType, int channel) {
    // Room requests have no external code of their own, so 0 fills that place.
    _connection.NetworkCore.messageSender().SendMessageToServer(code, 0, data, deliveryType, channel, false);
}

// Callers must return on false, since they go on to dereference Current.
bool Instances::inInstance(const char* command) const {
    if (Current) return true;
    Log::Warning("Instances", std::string(command) + " ignored outside an instance");
    return false;
}

}  // namespace netclient
