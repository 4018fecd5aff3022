#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "services/roomserver/ConnectionLimits.h"

namespace roomserver {

struct RoomServerConfig {
    // The interface to listen on; loopback unless told otherwise.
    std::string host = "127.0.0.1";
    // 0 picks a free port (RoomServer::port() tells which).
    std::uint16_t port = 0;
    // Clients must use the same identifier; the game's chat uses this one.
    std::string appIdentifier = "Vorlith2\xD0\xA1hat";
    // Network frames per second that clients run inside a room.
    std::uint8_t frameRate = 15;
    std::size_t maxClients = 256;
    // Hears every line relayed to everybody (the bound sender name and the text), on the service thread; that is
    // where the chat history that connecting chat windows download is kept. None: lines are not kept.
    std::function<void(const std::string& sender, const std::string& text)> recordChatLine;
    ConnectionLimits limits;
};

}  // namespace roomserver
