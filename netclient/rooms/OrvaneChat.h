#pragma once
// The library's chat API, reached as OrvaneApi::Chat. Every send goes reliable on channel 0, unencrypted, and first
// checks the link: without one it logs an error and sends nothing.

#include <cstdint>
#include <string>

#include "netclient/connection/Delegates.h"
#include "netclient/messages/ChatMessage.h"
#include "netclient/messages/MessChat.h"
#include "netclient/messaging/InternalMessageCodes.h"

namespace netclient {

class OrvaneConnection;

class OrvaneChat {
public:
    explicit OrvaneChat(OrvaneConnection& connection) : _connection(connection) {}

    // Every chat message the server relays (code 11).
    Delegates::DelegateOnChatMessage OnChatMessage;

    // Sends the message as code 11; a message with a ChannelId above 0 gets the ChannelType Custom first.
    void Send(InternalMessages::ChatMessage& message);
    // Sends the text to the current instance as code 11; outside an instance it logs an error instead.
    void SendToInstanse(const std::string& text);
    // Sends the text to everybody as code 10.
    void SendAll(const std::string& text);
    // Check the link and send nothing: nothing in the game sends private or group lines yet.
    void SendToClient(std::int32_t clientID, const std::string& text);
    void SendGroup(std::int32_t groupID, const std::string& text);

    // Raises OnChatMessage with the message.
    void InMessage(const InternalMessages::ChatMessage& message);

private:
    // False, after logging the error, when the link is down.
    bool connected(const char* publisher, const char* error) const;
    void sendMessage(InternalMessageCodes code, BaseMessage& message);

    InternalMessages::MessChat message_;
    OrvaneConnection& _connection;
};

}  // namespace netclient
