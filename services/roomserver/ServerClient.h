#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/transport/ConnectionId.h"
#include "engine/transport/XteaCipher.h"
#include "netclient/messages/Bytes.h"

namespace roomserver {

// One connected client. Its id and name are bound when it connects; nothing it sends later changes them, so no
// client can speak as another.
struct ServerClient {
    std::int32_t id = 0;
    std::string name;
    engine::transport::ConnectionId connection = 0;
    engine::transport::XteaCipher cipher;      // of the encrypted channel
    std::int32_t room = 0;                     // 0 outside any room
    std::optional<netclient::Bytes> roomData;  // what it entered the room with, shown to the others
};

}  // namespace roomserver
