#pragma once
// Chat lines and room messages. Every relayed line names its sender by the id and name bound at connect, whatever
// the line itself claims.

#include <functional>
#include <string>
#include <utility>

#include "engine/transport/IncomingMessage.h"
#include "netclient/messages/ChatMessage.h"
#include "netclient/messages/MessChat.h"
#include "netclient/messaging/DataMessage.h"
#include "services/roomserver/Outbox.h"
#include "services/roomserver/ServerState.h"

namespace roomserver {

class ChatRelay {
public:
    // External code of the chat window's lines inside the game's own protocol (internal code 0).
    static constexpr std::uint8_t kChatLine = 1;

    using Recorder = std::function<void(const std::string& sender, const std::string& text)>;

    ChatRelay(ServerState& state, Outbox& outbox, Recorder record)
        : state_(state), outbox_(outbox), record_(std::move(record)) {}

    // Code 0: the chat window's lines (external code 1, a bit payload of name and text) go to everybody.
    void userMessage(const ServerClient& sender, const netclient::DataMessage& message);
    // Code 1: to the other members of the sender's room, as a message of the game's own protocol.
    void roomMessage(const ServerClient& sender, const netclient::DataMessage& message,
                     const engine::transport::IncomingMessage& arrived);
    // Code 10: a line to everybody or to the sender's room.
    void chat(const ServerClient& sender, const netclient::InternalMessages::MessChat& line);
    // Code 11: an instance line to the sender's room; world and custom lines to everybody.
    void chatSystem(const ServerClient& sender, netclient::InternalMessages::ChatMessage line);

private:
    void relay(const ServerClient& sender, netclient::InternalMessages::ChatMessage& line);

    ServerState& state_;
    Outbox& outbox_;
    Recorder record_;
};

}  // namespace roomserver
