#pragma once
// The chat window of scene "Menu": its own connection to the room server, the lines of every player in a
// recycling list, the player's lines sent as the server relays them back, an unread badge, quoted replies, and the
// history downloaded from the back end on every connect and kept in the store under "SaveChat".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "frontend/backend/AuthenticationManager.h"
#include "frontend/menu/CellSource.h"
#include "netclient/bits/BitOrvane.h"
#include "netclient/common/Event.h"
#include "netclient/connection/Config.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/messages/Bytes.h"
#include "netclient/messages/ChatMessage.h"

namespace frontend {

class ShatControler : public engine::Behaviour, public CellSource {
public:
    // One chat line: the sender's name and the text with its mark-up.
    struct PackData {
        std::string SenderName;
        std::string Text;
        ENGINE_REFLECT(PackData, SenderName, Text)
    };
    // A history: the lines in order.
    struct SaveDataJSON {
        std::vector<ShatControler::PackData> PackData;
        ENGINE_REFLECT(SaveDataJSON, PackData)
    };

    static constexpr const char* kSaveKey = "SaveChat";
    // The chat's application identifier; its "С" is the Cyrillic capital letter.
    static constexpr const char* kAppName = "Vorlith2\xD0\xA1hat";
    static constexpr int kFrameRate = 5;

    // The window that woke last; absent once it is destroyed.
    static engine::Ref<ShatControler> shatControler;
    // The chat connection, made anew by every window.
    static std::unique_ptr<netclient::OrvaneConnection> MainConnection;

    engine::Ref<engine::Image> ConnectIndicator;  // green while connected, red otherwise
    std::string serverIP = "127.0.0.1";
    std::int32_t serverPort = 8345;
    std::string AnswerName;     // the sender of the line replied to; "" when none
    std::string AnswerMessage;  // the quoted part of that line
    engine::Ref<engine::GameObject> AnswerUI;
    engine::Ref<engine::Text> AnswerText;
    netclient::Config config;
    std::int32_t UnreadMessages = 0;
    engine::Ref<engine::Text> UnreadMessagesVievText;
    engine::Ref<engine::Image> UnreadMessagesVievUI;
    // The history as it was when the chat was last opened; from the first opening on, the live history itself.
    std::shared_ptr<SaveDataJSON> LastSaveMessage;
    // The live history shown in the list.
    std::shared_ptr<SaveDataJSON> poolMessage;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::RecyclingList> ScrollMapPack;
    engine::Ref<engine::GameObject> item;  // the cell template, with a ChatMessage
    engine::Ref<engine::GameObject> Chat;  // the chat counts as open while this is active
    engine::Ref<engine::GameObject> ChatLoading;
    engine::Ref<engine::RectTransform> ButtonDown;  // scrolls to the newest line
    engine::Vector2 ButtonAktivPos;                 // where it shows
    engine::Vector2 ButtonDeaktivPos;               // where it hides
    bool ActivDownButton = false;                   // the list shows its newest line
    bool _ActivDownButton = false;

    ENGINE_REFLECT(ShatControler, ConnectIndicator, serverIP, serverPort, AnswerUI, AnswerText, UnreadMessagesVievText,
                   UnreadMessagesVievUI, inputField, ScrollMapPack, item, Chat, ChatLoading, ButtonDown, ButtonAktivPos,
                   ButtonDeaktivPos)

    // Empty histories, becomes `shatControler` and the list's cell and data source, then ServerAwake. Takes
    // "OpenChat", "CloseChat", "loadChat", "Send", "AnswerClose" and "MoveDown" as messages from its controls.
    void awake() override;
    void onEnable() override;
    // Stops listening, then disconnects.
    void onDisable() override;
    // Reads the stored history, starts the connection's host moments and connects when not connected.
    void start() override;
    // Pumps the connection, follows the list's newest-line flag and colours the indicator.
    void update() override;
    // Paused: disconnects. Resumed: connects again only when the connection reads as not connected already.
    void onApplicationPause(bool paused) override;
    // Drops the connection with the settings it refers to.
    void onDestroy() override;

    // The settings of the chat connection and a new connection from them.
    void ServerAwake();
    void ServerUpdate();

    // The chat button: shows the chat panel, then loadChat. The panel's close button hides it.
    void OpenChat();
    void CloseChat();
    // The chat is opened: the list shows its newest line, every line counts as read and the history is stored.
    void loadChat();
    // Sends the typed line (tags removed), with the quote of the line replied to; nothing for an empty line.
    void Send();
    void AnswerClose();
    // Scrolls to the newest line in 0.5 s, when there is one.
    void MoveDown();

    // An incoming line: appended, counted as unread while the chat is closed, followed when the newest shows.
    void OnChatMessage(const netclient::InternalMessages::ChatMessage& message);
    // Every accepted connection downloads the history.
    void OnOrvaneConnect(const std::optional<netclient::Bytes>& payload);
    engine::Coroutine ChatDowenload();
    engine::Coroutine DelayedScroll();

    // The connect hail: the player's id and name; sent with the writer's slack.
    static netclient::BitOrvane HailPayload(const AuthenticationManager::PlayerData& player);
    // The positions below the shorter length where the lines differ, plus the difference of the lengths.
    static int CountDifferences(const SaveDataJSON& a, const SaveDataJSON& b);

private:
    // Connects with the hail of the stored player; without one nothing can be sent, which is logged.
    void connect();
    bool chatOpen() const;
    void showBadge(bool shown);
    void showLoading(bool shown);

    netclient::Event<const netclient::InternalMessages::ChatMessage&>::Subscription chatSubscription_ = 0;
    netclient::Event<const std::optional<netclient::Bytes>&>::Subscription connectSubscription_ = 0;
};

}  // namespace frontend
