#pragma once
// One instance (a room on the server): its display name, the number of clients in it and its capacity, the
// server's id (0 is no instance), the network frames per second a client runs while inside, a game-defined kind and
// data, the owner's client id and whether entering needs a password. Code 202 answers an enter request with it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/Bytes.h"

namespace netclient {

class InstanceInfo : public BaseMessage {
public:
    std::optional<std::string> Name;
    std::int32_t Clients = 0;
    std::int32_t MaxClients = 0;
    std::int32_t Id = 0;
    std::uint8_t FrameRate = 0;
    std::uint8_t Type = 0;
    std::optional<Bytes> CustomData;
    std::int32_t Owner = 0;
    bool Password = false;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static InstanceInfo decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient
