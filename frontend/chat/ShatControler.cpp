/*
 * Runs the chat window: it owns the connection, keeps the live history and feeds the list that
 * shows it. awake builds the connection, onEnable subscribes to it, start connects, and update
 * ticks it each frame. Each connection event starts a download that replaces the history, after
 * which relayed lines are appended one by one. poolMessage is the live history; LastSaveMessage
 * begins as the stored one and becomes the same list once loadChat has run.
 */
#include "frontend/chat/ShatControler.h"

#include <algorithm>
#include <any>
#include <string_view>

#include "engine/anim/TweenSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/Record.h"
#include "engine/platform/Device.h"
#include "engine/prefs/Preferences.h"
#include "frontend/backend/BackendRequest.h"
#include "frontend/backend/Endpoints.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/chat/ChatText.h"
#include "netclient/bits/BitOrvane.h"
#include "netclient/enet/EnetClientPeer.h"
#include "netclient/messaging/OrvaneDeliveryType.h"

namespace frontend {
namespace {

constexpr std::uint8_t kChatLineCode = 1;  // external code of a chat line in the game's own protocol
constexpr float kNewestShown = 0.95f;      // the list's position above which its newest line shows
constexpr float kButtonMoveSeconds = 0.3f;
constexpr float kFollowDelay = 0.1f;
constexpr float kFollowSpeed = 1000.0f;
constexpr float kMoveDownSeconds = 0.5f;

}  // namespace

engine::Ref<ShatControler> ShatControler::shatControler;
std::unique_ptr<netclient::OrvaneConnection> ShatControler::MainConnection;

void ShatControler::awake() {
    // Both histories exist from here on, so the cells and handlers can use them without a null
    // check.
    poolMessage = std::make_shared<SaveDataJSON>();
    LastSaveMessage = std::make_shared<SaveDataJSON>();
    shatControler = this;
    setCellTemplate(item.get(), transform());
    if (engine::RecyclingList* list = ScrollMapPack.get()) serveList(*list, 0);
    onMessage("OpenChat", [this](const std::any&) { OpenChat(); });
    onMessage("CloseChat", [this](const std::any&) { CloseChat(); });
    onMessage("loadChat", [this](const std::any&) { loadChat(); });
    onMessage("Send", [this](const std::any&) { Send(); });
    onMessage("AnswerClose", [this](const std::any&) { AnswerClose(); });
    onMessage("MoveDown", [this](const std::any&) { MoveDown(); });
    ServerAwake();
}

void ShatControler::OpenChat() {
    if (engine::GameObject* panel = Chat.get()) panel->setActive(true);
    loadChat();
}

void ShatControler::CloseChat() {
    if (engine::GameObject* panel = Chat.get()) panel->setActive(false);
}

void ShatControler::ServerAwake() {
    // The settings are complete before the connection is made from them. The connection keeps
    // referring to this member, which therefore has to live at least as long.
    config.ServerIp = serverIP;
    config.ServerPort = serverPort;
    config.AppName = kAppName;
    config.SetFrameRate(kFrameRate);
    MainConnection = std::make_unique<netclient::OrvaneConnection>(config, netclient::enet::EnetClientPeer::Factory());
    MainConnection->EngineCalls.OnHostCreated();
}

void ShatControler::onEnable() {
    if (!MainConnection) return;
    // The returned subscriptions are kept because onDisable needs them to unsubscribe; the
    // handlers capture this window.
    chatSubscription_ = MainConnection->Api.Chat.OnChatMessage.Subscribe(
        [this](const netclient::InternalMessages::ChatMessage& message) { OnChatMessage(message); });
    connectSubscription_ = MainConnection->Events.OnOrvaneConnect.Subscribe(
        [this](const std::optional<netclient::Bytes>& payload) { OnOrvaneConnect(payload); });
}

void ShatControler::onDisable() {
    if (!MainConnection) return;
    // The handlers are removed before the disconnection is asked for, so a disabled window is not
    // called back by either event.
    MainConnection->Api.Chat.OnChatMessage.Unsubscribe(chatSubscription_);
    MainConnection->Events.OnOrvaneConnect.Unsubscribe(connectSubscription_);
    MainConnection->Disconnect();
}

void ShatControler::onDestroy() {
    // The connection refers to this window's settings, so it cannot outlive them.
    if (MainConnection && &MainConnection->Config == &config) MainConnection.reset();
}

void ShatControler::start() {
    // The stored history only fills LastSaveMessage, the side that a download is compared with;
    // the live list stays empty until the download arrives. If the text does not read,
    // LastSaveMessage stays empty too, and all downloaded lines count as unread.
    const std::string stored = engine::prefs::Preferences::store().getString(kSaveKey);
    if (!stored.empty()) {
        if (auto history = engine::json::read<SaveDataJSON>(stored)) {
            *LastSaveMessage = std::move(history).value();
        } else {
            engine::Log::warning("the stored chat history does not read: " + history.error());
        }
    }
    if (!MainConnection) return;
    MainConnection->EngineCalls.OnHostStarted();
    if (!MainConnection->Api.Transport.IsConnected) connect();
}

// The callers check MainConnection first; here it is used without a test.
void ShatControler::connect() {
    const std::optional<AuthenticationManager::PlayerData> player = PlayerRecord::load();
    if (!player) {
        engine::Log::warning("the chat cannot connect without a stored player record");
        return;
    }
    netclient::BitOrvane hail = HailPayload(*player);
    MainConnection->Connect(hail);
}

// The payload is the id followed by the name. The values are written in sequence without labels,
// so a reader has to take them in this order.
netclient::BitOrvane ShatControler::HailPayload(const AuthenticationManager::PlayerData& player) {
    netclient::BitOrvane hail;
    hail.WriteValue(player.id);
    hail.WriteValue(std::string_view(player.PlayerName));
    return hail;
}

void ShatControler::update() {
    ServerUpdate();
    if (engine::RecyclingList* list = ScrollMapPack.get()) {
        // True means that the newest line is in view. The flag is worked out each frame and
        // compared with the last one, so a move of the button starts only when the state changes,
        // not anew in every frame.
        _ActivDownButton = list->verticalNormalizedPosition() > kNewestShown;
        if (_ActivDownButton != ActivDownButton) {
            ActivDownButton = _ActivDownButton;
            if (engine::RectTransform* button = ButtonDown.get()) {
                engine::TweenSystem::of(runtime()).to<engine::Vector2>(
                    button, [button] { return button->anchoredPosition; },
                    [button](engine::Vector2 at) { button->anchoredPosition = at; },
                    ActivDownButton ? ButtonDeaktivPos : ButtonAktivPos, kButtonMoveSeconds);
            }
        }
    }
    if (engine::Image* indicator = ConnectIndicator.get()) {
        const bool connected = MainConnection && MainConnection->Api.Transport.IsConnected;
        indicator->color = connected ? engine::Color::green() : engine::Color::red();
    }
}

void ShatControler::ServerUpdate() {
    if (MainConnection) MainConnection->EngineCalls.Tick(engine::Time::deltaTime());
}

void ShatControler::onApplicationPause(bool paused) {
    if (!MainConnection) return;
    if (paused) {
        engine::Log::info(
            "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0 \xD1\x81\xD0\xB2\xD0\xB5\xD1\x80\xD0\xBD\xD1\x83\xD1\x82\xD0\xB0");
        MainConnection->Disconnect();
        return;
    }
    // A disconnection asked for at pause is read only in the next frame: until then the link still reads as up.
    if (!MainConnection->Api.Transport.IsConnected) connect();
    engine::Log::info(
        "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0 "
        "\xD1\x80\xD0\xB0\xD0\xB7\xD0\xB2\xD0\xB5\xD1\x80\xD0\xBD\xD1\x83\xD1\x82\xD0\xB0");
}

bool ShatControler::chatOpen() const {
    const engine::GameObject* panel = Chat.get();
    // The whole hierarchy counts: a panel that is active itself but lies under a hidden parent is
    // treated as closed, so its lines become unread.
    return panel && panel->activeInHierarchy();
}

void ShatControler::showBadge(bool shown) {
    if (engine::Image* badge = UnreadMessagesVievUI.get()) badge->gameObject().setActive(shown);
    // The number is written even when the badge is being hidden, so the label never keeps an old
    // count.
    if (engine::Text* label = UnreadMessagesVievText.get()) label->text = std::to_string(UnreadMessages);
}

void ShatControler::showLoading(bool shown) {
    if (engine::GameObject* loading = ChatLoading.get()) loading->setActive(shown);
}

void ShatControler::loadChat() {
    // Opening the chat starts at the newest lines and counts them all as read.
    if (engine::RecyclingList* list = ScrollMapPack.get()) list->refillCellsFromEnd();
    // From here on both names denote one list: lines appended later are in both.
    LastSaveMessage = poolMessage;
    UnreadMessages = 0;
    showBadge(false);
    // The history is saved as it stands at this moment, so the next start can compare the download
    // with what the player had when opening the chat.
    engine::prefs::Preferences::store().setString(kSaveKey, engine::json::write(*poolMessage));
}

void ShatControler::Send() {
    engine::InputField* input = inputField.get();
    if (!input || !MainConnection) return;
    // Tags are removed from the typed part alone, before the quote is put in front, because the
    // quote's own mark-up has to survive. A line made only of tags ends up empty and is not sent.
    const std::string typed = ChatText::typedLine(input->text());
    if (typed.empty()) return;
    const std::optional<AuthenticationManager::PlayerData> player = PlayerRecord::load();
    if (!player) {
        engine::Log::warning("the chat cannot send without a stored player record");
        return;
    }
    const std::string quote = AnswerName.empty() ? std::string() : ChatText::quote(AnswerName, AnswerMessage);
    netclient::BitOrvane line;
    // The sender goes first and the text second, as two unlabelled values.
    line.WriteValue(std::string_view(player->PlayerName));
    line.WriteValue(std::string_view(quote + typed));
    // The line is not shown here: it shows when the server relays it back.
    MainConnection->Api.Send.SendMessageToServer(kChatLineCode, netclient::DataView(line.Data()),
                                                 netclient::OrvaneDeliveryType::reliable, false, 0);
    // The reply and the input are cleared only after the line was handed over; the early returns
    // above leave the typed text in place.
    AnswerClose();
    input->setText("");
}

void ShatControler::AnswerClose() {
    AnswerName.clear();
    AnswerMessage.clear();
    if (engine::GameObject* bar = AnswerUI.get()) bar->setActive(false);
}

void ShatControler::MoveDown() {
    engine::RecyclingList* list = ScrollMapPack.get();
    if (!list || poolMessage->PackData.empty()) return;
    list->scrollToCellWithinTime(static_cast<int>(poolMessage->PackData.size()) - 1, kMoveDownSeconds);
}

void ShatControler::OnChatMessage(const netclient::InternalMessages::ChatMessage& message) {
    // A missing sender or text becomes an empty string, so the line still takes its place in the
    // list.
    poolMessage->PackData.push_back({message.SenderName.value_or(""), message.Text.value_or("")});
    engine::RecyclingList* list = ScrollMapPack.get();
    // The list learns the new count before it refreshes its cells.
    if (list) list->setTotalCount(static_cast<int>(poolMessage->PackData.size()));
    if (!chatOpen()) {
        ++UnreadMessages;
        showBadge(true);
    }
    if (list) list->refreshCells();
    // The flag still describes the list as update last saw it. A reader at the bottom is taken
    // along to the new line, while one who has scrolled up stays put.
    if (ActivDownButton) startCoroutine(DelayedScroll());
}

engine::Coroutine ShatControler::DelayedScroll() {
    co_await engine::WaitForSeconds{kFollowDelay};
    // List and history are looked up again after the wait, since either may have changed
    // meanwhile. The index is taken from the current size, so several lines in quick succession
    // all lead to the newest.
    if (engine::RecyclingList* list = ScrollMapPack.get(); list && !poolMessage->PackData.empty())
        list->scrollToCell(static_cast<int>(poolMessage->PackData.size()) - 1, kFollowSpeed);
}

void ShatControler::OnOrvaneConnect(const std::optional<netclient::Bytes>&) {
    // The panel stays up until ChatDowenload has its answer.
    showLoading(true);
    startCoroutine(ChatDowenload());
}

engine::Coroutine ShatControler::ChatDowenload() {
    // A transport failure is posted again by the request itself, after a growing pause.
    BackendRequest request(*this, endpoints::ShatDowenload, {engine::Device::uniqueIdentifier()});
    co_await request;
    // The panel is hidden before the reply is examined, so a refusal or an unreadable history does
    // not leave it standing.
    showLoading(false);
    if (!request.replied()) co_return;
    auto downloaded = engine::json::read<SaveDataJSON>(request.json());
    if (!downloaded) {
        // A reply that is no history counts as the refusal: the history stays as it was.
        engine::Log::warning("the chat history reply does not read: " + downloaded.error());
        co_return;
    }
    // The whole list is replaced inside the existing object, so other holders of poolMessage see
    // the new lines.
    poolMessage->PackData = std::move(downloaded.value().PackData);
    const int count = static_cast<int>(poolMessage->PackData.size());
    engine::RecyclingList* list = ScrollMapPack.get();
    if (list) list->setTotalCount(count);
    UnreadMessages = CountDifferences(*poolMessage, *LastSaveMessage);
    if (engine::Text* label = UnreadMessagesVievText.get()) label->text = std::to_string(UnreadMessages);
    if (!chatOpen()) {
        // While the chat is closed only the badge changes; loadChat places the list when it opens.
        showBadge(UnreadMessages > 0);
        co_return;
    }
    if (!list) co_return;
    if (UnreadMessages == 0) {
        list->refillCellsFromEnd();
        co_return;
    }
    // With unread lines the list is not sent to its end. It is refreshed first and scrolled after
    // a short pause.
    list->refreshCells();
    co_await engine::WaitForSeconds{kFollowDelay};
    if (engine::RecyclingList* shown = ScrollMapPack.get())
        shown->scrollToCellWithinTime(std::max(0, count - UnreadMessages - 1), 0);
}

// Lines are compared place by place, and each line that only the longer list has adds one. Lines
// A, B, C against A, X give 2: one for B against X and one for C.
int ShatControler::CountDifferences(const SaveDataJSON& a, const SaveDataJSON& b) {
    const std::size_t shorter = std::min(a.PackData.size(), b.PackData.size());
    int differences = 0;
    for (std::size_t i = 0; i < shorter; ++i) {
        const PackData& x = a.PackData[i];
        const PackData& y = b.PackData[i];
        if (x.SenderName != y.SenderName || x.Text != y.Text) ++differences;
    }
    const std::size_t longer = std::max(a.PackData.size(), b.PackData.size());
    return differences + static_cast<int>(longer - shorter);
}

}  // namespace frontend
