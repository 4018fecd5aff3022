/*
 * Builds chat messages and hands them to the connection's message sender, and passes incoming ones
 * on to subscribers. The sending methods first ask connected(), which logs and returns false
 * without a link, then fill a message and finish in sendMessage(), where it is serialized. Channel
 * and instance lines travel as a ChatMessage under the ChatSystem code, lines for everybody as a
 * MessChat under the chat code.
 */
#include "netclient/rooms/OrvaneChat.h"

#include "netclient/connection/Log.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/messaging/InternalMessageCodes.h"

namespace netclient {
namespace {

constexpr const char* kNoConnection = "no connection";
// "No connection", in the words the library has always used.
constexpr const char* kNoConnectionRu = "отсутствует подключение";
// "Messages cannot be sent to an instance while not in it."
constexpr const char* kNotInInstance = "Нельзя отправить сообщения в инстанс не находясь в нем";

}  // namespace

void OrvaneChat::Send(InternalMessages::ChatMessage& message) {
    if (!connected("SendToInstanse", kNoConnectionRu)) return;
    // This changes the caller's own object: with ChannelId 7 its type is Custom after the call,
    // while with 0 or below the type the caller chose is sent as it stands.
    if (message.ChannelId > 0) message.ChannelType = ChatChannelType::Custom;
    sendMessage(InternalMessageCodes::ChatSystem, message);
}

void OrvaneChat::SendToInstanse(const std::string& text) {
    if (!connected("SendToInstanse", kNoConnectionRu)) return;
    const Instances& instances = _connection.Api.Instances;
    // An Id of 0 counts as being in no instance, just like an absent Current.
    if (!instances.Current || instances.Current->Id == 0) {
        Log::Error("SendToInstanse", kNotInInstance);
        return;
    }
    InternalMessages::ChatMessage message;
    message.Text = text;
    message.ChannelType = ChatChannelType::Instance;
    sendMessage(InternalMessageCodes::ChatSystem, message);
}

void OrvaneChat::SendAll(const std::string& text) {
    if (!connected("SendAll", kNoConnection)) return;
    // The same member serves every SendAll() call, so it is cleared before the new fields go in.
    message_.Clear();
    message_.Text = text;
    message_.Type = ChatMessageType::all;
    sendMessage(InternalMessageCodes::chat, message_);
}

void OrvaneChat::SendToClient(std::int32_t /*clientID*/, const std::string& /*text*/) {
    connected("SendToClient", kNoConnectionRu);
}

void OrvaneChat::SendGroup(std::int32_t /*groupID*/, const std::string& /*text*/) {
    connected("SendGroup", kNoConnection);
}

void OrvaneChat::InMessage(const InternalMessages::ChatMessage& message) { OnChatMessage.Raise(message); }

bool OrvaneChat::connected(const char* publisher, const char* error) const {
    if (_connection.Api.Transport.IsConnected) return true;
    Log::Error(publisher, error);
    return false;
}

void OrvaneChat::sendMessage(InternalMessageCodes code, BaseMessage& message) {
    _connection.NetworkCore.messageSender().SendMessageToServer(code, 0, DataView(message.Serialize()),
                                                                OrvaneDeliveryType::reliable, 0, false);
}

}  // namespace netclient
