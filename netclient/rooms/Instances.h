#pragma once
// The client side of the room commands: requests to the server, and the current instance (room) with its other
// clients as the server reports them. Requests whose condition fails send nothing and log nothing; the client stays
// in an instance until the server says it left.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "netclient/messages/Bytes.h"
#include "netclient/messages/INetworkSerrializeble.h"
#include "netclient/messages/InstanceInfo.h"
#include "netclient/messages/MessClientBaseInfo.h"
#include "netclient/messages/MessClientBaseInfoList.h"
#include "netclient/messaging/DataView.h"
#include "netclient/messaging/InternalMessageCodes.h"
#include "netclient/messaging/OrvaneDeliveryType.h"
#include "netclient/rooms/RemoteClient.h"

namespace netclient {

class OrvaneConnection;

class Instances {
public:
    explicit Instances(OrvaneConnection& connection) : _connection(connection) {}

    // The instance the client is in; absent outside any.
    std::optional<InstanceInfo> Current;
    // The other clients of the current instance by id.
    std::map<std::int32_t, RemoteClient> Clients;

    // Asks for the list of instances (code 201).
    void InstanceList();
    // Asks to create an instance (code 200); absent data goes as empty data.
    void Create(const std::string& name, std::int32_t maxClients, std::uint8_t type, DataView data,
                std::optional<std::string> password, bool visible);
    void Create(const std::string& name, std::int32_t maxClients, std::uint8_t type,
                std::optional<std::string> password, bool visible);
    // With the message's bytes as data; a null message gives empty data.
    void Create(const std::string& name, std::int32_t maxClients, std::uint8_t type, INetworkSerrializeble* message,
                std::optional<std::string> password, bool visible);
    // Asks to enter an instance (code 202); absent data goes as empty data.
    void EnterToInstance(std::int32_t instanceId, std::optional<std::string> password, DataView data);
    // With the message's bytes as data; a null message sends nothing.
    void EnterToInstance(std::int32_t instanceId, INetworkSerrializeble* message, std::optional<std::string> password);
    // Asks to leave the current instance (code 207); nothing outside one.
    void ExitInstance();
    // Asks for every entity of the instance (code 203).
    void SyncInstance();
    // Asks for the client list (code 204); nothing outside an instance or in one whose id is 0.
    void ClientsUpdate();

    // The server's commands. Those that need a current instance log a warning and do nothing outside one.
    // Replaces Clients with the list (code 204).
    void SetClientUpdate(const InternalMessages::MessClientBaseInfoList& list);
    // Adds (or replaces) a client (code 205).
    void IncomingClient(const InternalMessages::MessClientBaseInfo& client);
    // Removes a client; an unknown id changes nothing (code 206).
    void OutgoingClient(const InternalMessages::MessClientBaseInfo& client);
    // The client left the instance (code 207).
    void OutInstance();
    // The instance has a new owner (code 208).
    void ChangeOwner(std::int32_t owner);

private:
    void send(InternalMessageCodes code, DataView data, OrvaneDeliveryType deliveryType, int channel);
    // True inside an instance; otherwise logs that the command is ignored.
    bool inInstance(const char* command) const;

    OrvaneConnection& _connection;
};

}  // namespace netclient
