#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "netclient/messages/Bytes.h"
#include "netclient/messages/InstanceInfo.h"
#include "netclient/messages/MessNetEntityInstantiate.h"

namespace roomserver {

// One room (instance): its settings, its members in the order they came, and its networked entities.
struct Room {
    std::int32_t id = 0;
    std::string name;
    std::int32_t maxClients = 0;  // 0: no limit
    std::uint8_t type = 0;
    std::optional<netclient::Bytes> data;
    std::string password;  // empty: none
    bool visible = true;
    std::uint8_t frameRate = 0;
    std::int32_t owner = 0;
    std::vector<std::int32_t> members;
    std::map<std::int32_t, netclient::InternalMessages::MessNetEntityInstantiate> entities;  // by net id

    bool full() const { return maxClients > 0 && static_cast<std::int32_t>(members.size()) >= maxClients; }
    // The room as clients see it.
    netclient::InstanceInfo info() const;
};

}  // namespace roomserver
