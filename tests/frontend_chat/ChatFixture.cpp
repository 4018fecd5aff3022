/*
 * Runs a room server and a back end inside the test process and builds the chat window's object
 * tree in code, so tests drive the real window without a scene. The constructor starts the server
 * and stores Bob's player record; a test then seeds the histories, calls buildWindow and steps
 * frames until a condition holds. Chat lines the server records go into the same back end the
 * window downloads its history from. The badge, loader and cell queries read through `window`,
 * which is null until buildWindow sets it.
 */
#include "ChatFixture.h"

#include <stdexcept>

#include "engine/json/Record.h"
#include "engine/platform/Device.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "frontend/backend/PlayerRecord.h"

namespace chattest {
namespace {

using frontend::ShatControler;

// The callback keeps a reference, not a copy, so the back end has to outlive the server. It does,
// because it belongs to the base fixture and `rooms` is a member of the derived one, built later
// and destroyed first.
roomserver::RoomServerConfig recordingInto(backend::Backend& history) {
    roomserver::RoomServerConfig config;
    config.recordChatLine = [&history](const std::string& sender, const std::string& text) {
        history.appendChatLine(sender, text);
    };
    return config;
}

engine::GameObject& uiObject(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
    engine::GameObject& object = parent.scene().createObject(name, &parent.transform());
    object.addComponent<engine::RectTransform>().sizeDelta = size;
    return object;
}

}  // namespace

// The base fixture's back end already exists when `rooms` is initialised, so its reference can be
// captured here.
ChatFixture::ChatFixture() : rooms(recordingInto(backend)) {
    // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed start
    // throws and the test body does not run.
    if (!rooms.start()) throw std::runtime_error("room server did not start");
    engine::Device::setUniqueIdentifier("device-of-bob");
    frontend::AuthenticationManager::PlayerData bob;
    bob.id = 7;
    bob.PlayerName = "Bob";
    frontend::PlayerRecord::store(engine::json::write(bob));
}

// The connection is static and would outlive the fixture. This body runs before the members are
// destroyed, so the link is dropped while `rooms` still exists, and the next test does not see an
// old connection.
ChatFixture::~ChatFixture() { frontend::ShatControler::MainConnection.reset(); }

// Call this before buildWindow, which wakes the window. A second call replaces the stored history.
void ChatFixture::storeHistory(const std::vector<ShatControler::PackData>& lines) {
    ShatControler::SaveDataJSON history;
    history.PackData = lines;
    engine::prefs::Preferences::store().setString(ShatControler::kSaveKey, engine::json::write(history));
}

// Lines are appended, so a second call extends the history. A failed assertion leaves only this
// function, and the calling test goes on.
void ChatFixture::serverHistory(const std::vector<ShatControler::PackData>& lines) {
    for (const auto& line : lines) ASSERT_TRUE(backend.appendChatLine(line.SenderName, line.Text));
}

ShatControler& ChatFixture::buildWindow(bool open) {
    engine::GameObject& root = h.createObject("ChatCanvas");
    root.addComponent<engine::RectTransform>().sizeDelta = {1280, 720};
    root.addComponent<engine::Canvas>();
    // The root stays inactive while the tree is built, so the window does not wake before its
    // fields are wired.
    root.setActive(false);

    engine::GameObject& button = uiObject(root, "ChatButton", {130, 46});
    auto& indicator = uiObject(button, "Indicator", {12, 12}).addComponent<engine::Image>();
    engine::GameObject& badge = uiObject(button, "Badge", {30, 30});
    auto& badgeImage = badge.addComponent<engine::Image>();
    auto& badgeText = uiObject(badge, "Count", {30, 30}).addComponent<engine::Text>();
    badge.setActive(false);

    engine::GameObject& chat = uiObject(root, "Chat", {460, 560});
    auto& list = uiObject(chat, "Lines", {440, 400}).addComponent<engine::RecyclingList>();
    engine::GameObject& answer = uiObject(chat, "Answer", {440, 34});
    auto& answerName = uiObject(answer, "Name", {400, 34}).addComponent<engine::Text>();
    answer.setActive(false);
    engine::GameObject& input = uiObject(chat, "Input", {340, 40});
    auto& field = input.addComponent<engine::InputField>();
    field.textComponent = &uiObject(input, "Text", {330, 32}).addComponent<engine::Text>();
    engine::GameObject& down = uiObject(chat, "Down", {40, 40});
    engine::GameObject& loader = uiObject(chat, "Loading", {200, 50});
    loader.setActive(false);
    // This is set while the root is still inactive, so the window finds the panel already open or
    // closed when it wakes.
    chat.setActive(open);

    engine::GameObject& line = uiObject(root, "Line", {440, 40});
    // The template itself stays hidden, so it does not appear as an extra line.
    line.setActive(false);
    auto& cell = line.addComponent<frontend::ChatMessage>();
    cell.Layout = &line.addComponent<engine::LayoutElement>();
    cell.MessageText = &uiObject(line, "Text", {432, 40}).addComponent<engine::Text>();
    engine::GameObject& rich = uiObject(line, "RichText", {432, 40});
    cell.MessageRichText = &rich.addComponent<engine::Text>();
    rich.setActive(false);
    cell.TargetFillAmount = &uiObject(line, "Press", {440, 3}).addComponent<engine::Image>();
    engine::GameObject& reply = uiObject(line, "Reply", {70, 28});
    reply.setActive(false);
    cell.TargetMesage = &reply;

    auto& made = root.addComponent<ShatControler>();
    made.ConnectIndicator = &indicator;
    // The port is known only once the server has started, which the constructor has ensured.
    made.serverPort = rooms.port();
    made.AnswerUI = &answer;
    made.AnswerText = &answerName;
    made.UnreadMessagesVievText = &badgeText;
    made.UnreadMessagesVievUI = &badgeImage;
    made.inputField = &field;
    made.ScrollMapPack = &list;
    made.item = &line;
    made.Chat = &chat;
    made.ChatLoading = &loader;
    made.ButtonDown = down.getComponent<engine::RectTransform>();
    // The two positions share a height of 112 and differ by 444 across, so the button moves only
    // sideways.
    made.ButtonAktivPos = {-24, 112};
    made.ButtonDeaktivPos = {420, 112};
    // Everything the window points at is assigned by now, so it can wake; the step below then
    // gives it its first frame before a test sees it.
    root.setActive(true);
    window = &made;
    panel = &chat;
    h.step();
    return made;
}

// The function returns a value, so it uses EXPECT: a player that failed to connect is still
// returned and the test continues.
std::unique_ptr<roomserver::testing::Player> ChatFixture::otherPlayer(std::int32_t id, const std::string& name) {
    auto player = std::make_unique<roomserver::testing::Player>(rooms.port(), ShatControler::kAppName, id, name);
    EXPECT_TRUE(player->connectAndWait()) << name << " did not connect";
    return player;
}

// The players are borrowed and must live through the call. The engine does not tick their
// connections, so each step does it here, before the condition is tested.
bool ChatFixture::stepBeside(std::initializer_list<roomserver::testing::Player*> others,
                             const std::function<bool()>& condition) {
    return stepUntil([&] {
        for (roomserver::testing::Player* other : others) other->connection().EngineCalls.Tick(0.016f);
        return condition();
    });
}

// The null check comes first because there is no connection before the window makes one. It reads
// static state and so works without `window`.
bool ChatFixture::connected() const {
    return ShatControler::MainConnection && ShatControler::MainConnection->Api.Transport.IsConnected;
}

bool ChatFixture::loading() const { return window->ChatLoading->activeSelf(); }

bool ChatFixture::badgeShown() const { return window->UnreadMessagesVievUI->gameObject().activeSelf(); }

std::string ChatFixture::badgeText() const { return window->UnreadMessagesVievText->text; }

std::vector<frontend::ChatMessage*> ChatFixture::cells() const {
    std::vector<frontend::ChatMessage*> shown;
    // A cell whose object no longer exists is skipped, so the result can be shorter than the
    // list's own cells.
    for (const auto& cell : window->ScrollMapPack->cells())
        if (engine::GameObject* object = cell.object.get())
            shown.push_back(object->getComponent<frontend::ChatMessage>());
    return shown;
}

}  // namespace chattest
