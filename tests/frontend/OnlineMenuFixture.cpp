/*
 * Connects the menu to servers on the local machine and builds the workshop and speed-run screens
 * in code. The menu's own requests go over HTTP to the address set by useScripted(), while
 * direct(), signIn() and publish() call the back end in process to prepare accounts and packs
 * without stepping a frame. That address source is shared by the whole process, so the constructor
 * sets it and the destructor clears it. The build functions wire their components on inactive
 * objects and switch them on last. Replies arrive in real time, so tests wait with stepUntil() or
 * settleLoading() before they check the screen.
 */
#include "OnlineMenuFixture.h"

#include <chrono>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/http/Form.h"
#include "engine/json/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "frontend/backend/BackendAddress.h"
#include "frontend/backend/ErrorPage.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/speedrun/SpeedrunMessage.h"

namespace menutest {
namespace {

// Creates a child in the parent's scene with a 100 x 40 rectangle. The scene owns the object;
// callers that need another size change the rectangle afterwards.
engine::GameObject& uiObject(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = parent.scene().createObject(name, &parent.transform());
    object.addComponent<engine::RectTransform>().sizeDelta = {100, 40};
    return object;
}

}  // namespace

// The server already has its port here, because the BackendPeers base is constructed and started
// before this body runs.
OnlineMenuFixture::OnlineMenuFixture() { useScripted(false); }

OnlineMenuFixture::~OnlineMenuFixture() { frontend::BackendAddress::setSource({}); }

void OnlineMenuFixture::useScripted(bool useScriptedServer) {
    // The back end's server is created with port 0, which lets the system pick a free port, so the
    // real number has to be asked for.
    std::string address = useScriptedServer ? scripted.origin() : "http://127.0.0.1:" + std::to_string(server.port());
    // The address is captured by value because the source is called long after this function has
    // returned.
    frontend::BackendAddress::setSource([address] { return address; });
}

// Encodes the fields as a form and hands them to the back end on the calling thread, so the reply
// is complete on return.
std::string OnlineMenuFixture::direct(const std::string& path,
                                      const std::vector<std::pair<std::string, std::string>>& fields) {
    engine::http::Form form;
    for (const auto& [name, value] : fields) form.add(name, value);
    return backend.answer(path, form.encoded(), "").body;
}

// Both requests derive the same device id from the name, and that is how the sign-in finds the
// account just registered. The reply to the registration is dropped.
std::string OnlineMenuFixture::signIn(const std::string& name) {
    direct("/Registration", {{"GoogleID", ""}, {"MobileID", "device of " + name}, {"Name", name}});
    return direct("/Avtorization", {{"GoogleID", ""}, {"MobileID", "device of " + name}});
}

// Publishes in the order the upload takes: the pack with its map list, then each map, then the end
// request, whose reply is the pack's id as text.
int OnlineMenuFixture::publish(const std::string& owner, const std::string& packName,
                               const std::vector<std::string>& maps) {
    auto player = frontend::PlayerRecord::parse(signIn(owner));
    EXPECT_TRUE(player.has_value()) << owner << " did not sign in";
    // A failed sign-in is reported above but does not stop the function, so id 0 stands in rather
    // than reading an empty record.
    const std::string id = std::to_string(player ? player->id : 0);
    frontend::SaveDataSlot list;
    // Map ids count from 1 while the vector counts from 0: maps[0] is listed as id 1, "Map-1", and
    // uploaded below under the same id.
    for (std::size_t i = 0; i < maps.size(); ++i)
        list.slotSave.push_back({static_cast<std::int32_t>(i + 1), "Map-" + std::to_string(i + 1)});
    const std::string version = direct("/UploadPackBD", {{"PlayerID", id},
                                                         {"SlotPack", "0"},
                                                         {"PlayerName", owner},
                                                         {"NamePack", packName},
                                                         {"JSON", engine::json::write(list)}});
    // The reply has the form year|month. Both halves are sent back with every map of this upload.
    const std::string year = version.substr(0, version.find('|'));
    const std::string month = version.substr(version.find('|') + 1);
    for (std::size_t i = 0; i < maps.size(); ++i)
        EXPECT_EQ(direct("/UploadMap", {{"PlayerID", id},
                                        {"Pack", "0"},
                                        {"MapID", std::to_string(i + 1)},
                                        {"SaveMap", maps[i]},
                                        {"SaveDialog", "dialogs " + std::to_string(i + 1) + " of " + packName},
                                        {"Year", year},
                                        {"Month", month}}),
                  "ok");
    const std::string packId = direct("/UploadEnd", {{"PlayerID", id}, {"SlotPack", "0"}});
    return std::stoi(packId);
}

frontend::WorkshopLoad& OnlineMenuFixture::buildWorkshop() {
    frontend::Menu& menu = buildShell();
    engine::GameObject& page = *menu.Workshop.get();
    engine::GameObject& cells = uiObject(page, "Cells");
    engine::GameObject& holder = h.createObject("WorkshopTemplates");
    // Templates hang under an inactive parent, so the cell is neither shown nor run itself and
    // only serves to be copied.
    holder.setActive(false);
    engine::GameObject& cell = uiObject(holder, "PackCell");
    engine::GameObject& starObject = uiObject(cell, "Star");
    auto& star = starObject.addComponent<engine::Image>();
    auto& name = uiObject(cell, "Name").addComponent<engine::Text>();
    auto& count = uiObject(cell, "PlayCount").addComponent<engine::Text>();
    auto& slot = cell.addComponent<frontend::MapWorkshopSlot>();
    slot.Name = &name;
    slot.Star = &star;
    slot.PlayCount = &count;

    engine::GameObject& workshopObject = h.createObject("Workshop");
    // Switched off before the component is added and on again after the last field is set, so the
    // workshop wakes with all its references in place.
    workshopObject.setActive(false);
    auto& workshop = workshopObject.addComponent<frontend::WorkshopLoad>();
    workshop.Contener = &cells.transform();
    workshop.MapWorkshopSlot = &cell;
    workshop.NextBytton = &uiObject(page, "Next");
    workshop.BackBytton = &uiObject(page, "Back");
    workshop.MapNotFound = &uiObject(page, "NotFound");
    workshop.Name = &uiObject(*menu.WorkshopPlayMap.get(), "Title").addComponent<engine::Text>();
    workshopObject.setActive(true);
    return workshop;
}

frontend::Speedrun& OnlineMenuFixture::buildSpeedrun() {
    // Reuses a living shell, so this can follow buildWorkshop() in one test without a second shell
    // taking over the shared handle.
    frontend::Menu& menu = frontend::Menu::_Menu ? *frontend::Menu::_Menu : buildShell();
    engine::GameObject& screen = uiObject(*menu.Workshop.get(), "SpeedrunScreen");
    engine::GameObject& holder = h.createObject("SpeedrunTemplates");
    holder.setActive(false);
    engine::GameObject& row = uiObject(holder, "Row");
    auto& message = row.addComponent<frontend::SpeedrunMessage>();
    message.ID = &uiObject(row, "ID").addComponent<engine::Text>();
    message.NAME = &uiObject(row, "NAME").addComponent<engine::Text>();
    message.TIME = &uiObject(row, "TIME").addComponent<engine::Text>();
    message.REWARD = &uiObject(row, "REWARD").addComponent<engine::Text>();
    auto list = [&](const std::string& name) -> engine::RecyclingList& {
        engine::GameObject& object = uiObject(screen, name);
        // Replaces the 100 x 40 default: with rows 40 units tall, a view of 400 holds ten.
        object.getComponent<engine::RectTransform>()->sizeDelta = {400, 400};
        return object.addComponent<engine::RecyclingList>();
    };

    engine::GameObject& speedrunObject = h.createObject("Speedrun");
    speedrunObject.setActive(false);
    auto& speedrun = speedrunObject.addComponent<frontend::Speedrun>();
    speedrun.item = &row;
    speedrun.Leaderboard = &list("Leaderboard");
    speedrun.AwardBoard = &list("AwardBoard");
    speedrun.NagradaViev = &uiObject(screen, "Award").addComponent<engine::Text>();
    speedrun.TakeReward = &uiObject(screen, "TakeReward");
    speedrun.TakeReward->setActive(false);
    speedrun.TimeViev = &uiObject(screen, "TimeLeft").addComponent<engine::Text>();
    speedrun.TimeEnergyViev = &uiObject(screen, "CooldownLeft").addComponent<engine::Text>();
    speedrun.EnergyViev = &uiObject(screen, "CooldownBar").addComponent<engine::Image>();
    speedrun.ButtonVievAdd = &uiObject(screen, "Advert");
    speedrun.ButtonVievPlay = &uiObject(screen, "Play");
    speedrunObject.setActive(true);
    return speedrun;
}

std::vector<frontend::MapWorkshopSlot*> OnlineMenuFixture::workshopCells() {
    std::vector<frontend::MapWorkshopSlot*> cells;
    // Without a workshop or its container the result is simply empty.
    auto* workshop = frontend::WorkshopLoad::APIworkshopLoad.get();
    if (!workshop || !workshop->Contener) return cells;
    for (engine::Transform* child : workshop->Contener->children()) {
        engine::GameObject& object = child->gameObject();
        // Destroyed cells can still hang under the container until the frame ends, and hidden ones
        // are not on screen; neither counts.
        if (!object.isAlive() || !object.activeSelf()) continue;
        if (auto* cell = object.getComponent<frontend::MapWorkshopSlot>()) cells.push_back(cell);
    }
    return cells;
}

// The condition is tested before each step, so one that already holds costs no frame, and once
// more after the last. With 4000 rounds of at least 2 ms the wait lasts 8 seconds or more before
// it gives up.
bool OnlineMenuFixture::stepUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 4000; ++i) {
        if (condition()) return true;
        h.step();
        // The servers answer in real time, not in stepped time; without the pause the rounds could
        // run out before a reply arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}

bool OnlineMenuFixture::settleLoading() {
    frontend::Menu* menu = frontend::Menu::_Menu.get();
    // Without a shell this is never true, so the wait runs to its bound and the result is false.
    auto hidden = [menu] { return menu && !menu->loading->activeSelf(); };
    // Settled once the panel stays hidden for a few frames: a sequence that showed the error page ends in a
    // later frame.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // One step comes first, so a request just made can show the panel before it is checked for
        // being hidden.
        h.step();
        if (!stepUntil(hidden)) return false;
        bool stayed = true;
        for (int frame = 0; frame < 5 && stayed; ++frame) {
            h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            stayed = hidden();
        }
        // If the panel came back within the five frames, the next attempt waits for it to hide
        // again.
        if (stayed) return true;
    }
    return false;
}

}  // namespace menutest
