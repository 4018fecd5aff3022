#pragma once
// The menu's world on the reference back end over loopback (in process), with a scripted server for the replies
// the back end never gives in turn, and the workshop page built beside the shell and the preview.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MenuFixture.h"
#include "SequenceServer.h"
#include "frontend/speedrun/Speedrun.h"
#include "frontend/workshop/MapWorkshopSlot.h"
#include "frontend/workshop/WorkshopLoad.h"
#include "services/backend/Backend.h"
#include "services/backend/BackendServer.h"

namespace menutest {

// The servers come first, so that they outlive the harness and its kept-alive connections.
struct BackendPeers {
    static backend::BackendOptions withTestControls() {
        backend::BackendOptions options;
        options.testControls = true;
        return options;
    }
    backend::Backend backend{withTestControls()};
    backend::BackendServer server{backend, "127.0.0.1", 0};
    SequenceServer scripted;
    BackendPeers() { server.start(); }
};

class OnlineMenuFixture : protected BackendPeers, public MenuFixture {
protected:
    OnlineMenuFixture();
    ~OnlineMenuFixture() override;

    // Requests go to the scripted server (true) or to the reference back end.
    void useScripted(bool scripted);
    // Posts form fields straight to the in-process back end; its reply body.
    std::string direct(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields);
    // Registers an account and signs it in; its record as the back end sent it.
    std::string signIn(const std::string& name);
    // Registers an account (ids count from 1) and publishes a pack of maps in its slot 0: each map's record is
    // "map <id> of <name>" unless given. The pack's server id.
    int publish(const std::string& owner, const std::string& packName, const std::vector<std::string>& maps);

    // The workshop page with its cell template, buttons, not-found panel and title; builds the shell first.
    frontend::WorkshopLoad& buildWorkshop();
    std::vector<frontend::MapWorkshopSlot*> workshopCells();
    // The speed-run screen with both boards (rows 40 units tall in a 400-unit view), its labels, bar and buttons;
    // builds the shell first when there is none.
    frontend::Speedrun& buildSpeedrun();

    // Steps frames, letting real time pass for the network, until the condition holds (bounded only so that a
    // broken build cannot hang the suite).
    bool stepUntil(const std::function<bool()>& condition);
    // Steps until the menu's loading panel is hidden and stays so.
    bool settleLoading();
};

}  // namespace menutest
