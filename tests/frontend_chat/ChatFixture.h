#pragma once
// The chat window of the menu on the reference back end and room server over loopback (both in process), the room
// server keeping its relayed lines in the back end's history; the menu's shell and workshop page come from the
// menu's online fixture. The window is built with its panel, list, cell template, badge, reply bar and indicator;
// the signed-in player is Bob, id 7.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "frontend/chat/ChatMessage.h"
#include "frontend/chat/ShatControler.h"
#include "services/roomserver/RoomServer.h"
#include "tests/frontend/OnlineMenuFixture.h"
#include "tests/services_roomserver/Player.h"

namespace chattest {

class ChatFixture : public menutest::OnlineMenuFixture {
protected:
    ChatFixture();
    ~ChatFixture() override;

    // Stores the history the window reads at start.
    void storeHistory(const std::vector<frontend::ShatControler::PackData>& lines);
    // Adds lines to the back end's history.
    void serverHistory(const std::vector<frontend::ShatControler::PackData>& lines);

    // The window, awake and started; `open` shows its chat panel before it wakes.
    frontend::ShatControler& buildWindow(bool open = false);
    // Another game client on the client library, connected and accepted.
    std::unique_ptr<roomserver::testing::Player> otherPlayer(std::int32_t id, const std::string& name);

    // stepUntil with other players ticked beside the window.
    bool stepBeside(std::initializer_list<roomserver::testing::Player*> others, const std::function<bool()>& condition);
    bool connected() const;
    bool loading() const;
    bool badgeShown() const;
    std::string badgeText() const;
    // The cells the list shows, in row order.
    std::vector<frontend::ChatMessage*> cells() const;

    roomserver::RoomServer rooms;
    frontend::ShatControler* window = nullptr;
    engine::GameObject* panel = nullptr;
};

}  // namespace chattest
