/*
 * Copies a room's settings into the summary for clients, with a member count for the members and a
 * yes or no for the password.
 */
#include "services/roomserver/Room.h"

namespace roomserver {

netclient::InstanceInfo Room::info() const {
    netclient::InstanceInfo info;
    info.Name = name;
    info.Clients = static_cast<std::int32_t>(members.size());
    info.MaxClients = maxClients;
    info.Id = id;
    info.FrameRate = frameRate;
    info.Type = type;
    info.CustomData = data;
    info.Owner = owner;
    info.Password = !password.empty();
    return info;
}

}  // namespace roomserver
