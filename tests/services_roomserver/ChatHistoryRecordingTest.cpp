// The room server keeps every line it relays to everybody where the back end's chat history reads it.

#include <chrono>
#include <thread>

#include "netclient/messages/ChatMessage.h"
#include "services/backend/Backend.h"
#include "tests/services_roomserver/ServerFixture.h"

namespace roomserver::testing {
namespace {

using netclient::ChatChannelType;
using namespace netclient::InternalMessages;

// Made before the server, whose recorder writes into it.
struct HistoryBackend {
    backend::Backend history;
};

RoomServerConfig recordingInto(backend::Backend& history) {
    RoomServerConfig config;
    config.recordChatLine = [&history](const std::string& sender, const std::string& text) {
        history.appendChatLine(sender, text);
    };
    return config;
}

class ChatHistoryRecording : public HistoryBackend, public ServerFixture {
protected:
    ChatHistoryRecording() : ServerFixture(recordingInto(history)) {}

    std::string download() { return history.answer("/ShatDowenload", "PlayerID=device", "http://127.0.0.1").body; }

    // The recorder runs on the server's thread after the relay: waits (bounded) for the history to read so.
    bool historyBecomes(const std::string& expected) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (download() != expected) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
};

TEST_F(ChatHistoryRecording, LinesToEverybodyAreKeptUnderTheBoundNameInstanceLinesAreNot) {
    auto ann = player(1, "Ann");
    auto bob = player(2, "Bob");
    netclient::BitOrvane payload;
    payload.WriteValue(std::string_view("Mallory"));
    payload.WriteValue(std::string_view("hi all"));
    ann->send(InternalMessageCodes::routeServer, 1, payload.Data(), DeliveryMethod::ReliableUnordered, 0);
    bob->next(InternalMessageCodes::ChatSystem);

    ChatMessage roomLine;
    roomLine.Text = "room only";
    roomLine.ChannelType = ChatChannelType::Instance;
    bob->send(InternalMessageCodes::ChatSystem, 0, roomLine.Serialize(), DeliveryMethod::ReliableUnordered, 0);
    ChatMessage worldLine;
    worldLine.Text = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // Cyrillic "Privet"
    worldLine.ChannelType = ChatChannelType::World;
    bob->send(InternalMessageCodes::ChatSystem, 0, worldLine.Serialize(), DeliveryMethod::ReliableUnordered, 0);

    EXPECT_TRUE(
        historyBecomes("[{\"SenderName\":\"Ann\",\"Text\":\"hi all\"},"
                       "{\"SenderName\":\"Bob\",\"Text\":\"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\"}]"))
        << download();
}

}  // namespace
}  // namespace roomserver::testing
