/*
 * Runs the start-up scene against a backend served on a local port, with an in-memory preference
 * store and a private copy of the content. StartupBackend prepares accounts and packs by calling
 * the backend directly, while requests from the code under test go through the HTTP handler, which
 * records them and can fail or script them. StartupTest points the process-wide addresses and
 * settings at this backend; a test then adjusts the state, calls start and steps frames until a
 * condition holds.
 */
#include "tests/frontend_startup/StartupFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameAccount.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/ui/UiTypes.h"
#include "frontend/FrontendTypes.h"
#include "frontend/backend/BackendAddress.h"
#include "frontend/backend/ErrorReport.h"
#include "level/LevelTypes.h"

namespace startuptest {
namespace {

// Works byte by byte, so a multi-byte character becomes several escapes; a space (0x20) becomes
// %20 and a colon (0x3A) %3A. The unsigned type matters: a negative char would be invalid for
// isalnum and as an index into hex.
std::string formEncoded(const std::string& text) {
    std::ostringstream out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            out << c;
        } else {
            static const char* hex = "0123456789ABCDEF";
            out << '%' << hex[c >> 4] << hex[c & 15];
        }
    }
    return out.str();
}

// A form body of values already encoded.
std::string form(std::initializer_list<std::pair<const char*, std::string>> fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body.append(name).append("=").append(value);
    }
    return body;
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The backend takes its time from now_, which playerWithSlots moves forward by hand, so waiting
// periods cost no real time.
StartupBackend::StartupBackend()
    : backend_(backend::BackendOptions{":memory:", [this] { return now_; }, kNewestVersion}) {
    // The pattern takes every POST path, including the /webhook that error reports go to. The
    // handler runs on the server's threads, hence the lock shared with the test's calls.
    local_.server.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        // Recorded before any failure is played out, so paths() lists failed attempts too.
        posts_.push_back({req.path, req.body});
        // A pending failure wins over a scripted reply. The count falls with each request, so
        // failNext(path, 2) gives two 500 replies and then normal service.
        if (int& failing = failures_[req.path]; failing > 0) {
            --failing;
            res.status = 500;
            return;
        }
        if (auto found = scripted_.find(req.path); found != scripted_.end()) {
            res.set_content(found->second, "text/plain");
            return;
        }
        backend::Reply reply = backend_.answer(req.path, req.body, "");
        res.set_content(reply.body, reply.contentType);
    });
    local_.start();
}

// Clears the scripting and the request log; accounts and packs in the backend stay.
void StartupBackend::reset() {
    std::lock_guard lock(mutex_);
    scripted_.clear();
    failures_.clear();
    posts_.clear();
}

void StartupBackend::script(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    scripted_[path] = std::move(body);
}

void StartupBackend::failNext(const std::string& path, int count) {
    std::lock_guard lock(mutex_);
    failures_[path] = count;
}

std::vector<std::string> StartupBackend::paths() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> paths;
    for (const auto& post : posts_) paths.push_back(post.first);
    return paths;
}

std::vector<std::string> StartupBackend::bodiesTo(const std::string& path) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> bodies;
    for (const auto& post : posts_)
        if (post.first == path) bodies.push_back(post.second);
    return bodies;
}

// Skips the HTTP handler, so these calls are not recorded and use up no planned failures.
std::string StartupBackend::direct(const std::string& path, const std::string& body) {
    return backend_.answer(path, body, "").body;
}

std::int32_t StartupBackend::playerWithSlots(const std::string& googleId, const std::string& name, int slots) {
    EXPECT_EQ(direct("/Registration", form({{"GoogleID", googleId}, {"MobileID", "another-device"}, {"Name", name}})),
              "ok");
    std::string record = direct("/Avtorization", form({{"GoogleID", googleId}, {"MobileID", "another-device"}}));
    // The id is taken as the number after the record's first colon; stoi stops at the first
    // character that isn't a digit.
    std::int32_t id = std::stoi(record.substr(record.find(':') + 1));
    std::string player = std::to_string(id);
    // The account counts as having one slot already. Three slots take two rounds, each with eight
    // payments of 25, or 200, before the purchase, and now_ moves on by 960 in total.
    for (int bought = 1; bought < slots; ++bought) {
        for (int advert = 0; advert < 8; ++advert) {
            now_ += 60;
            direct("/AddMoney", form({{"Money", "25"}, {"PlayerID", player}}));
        }
        EXPECT_EQ(direct("/AddSlotMap", form({{"PlayerID", player}})).substr(0, 1), "{");
    }
    return id;
}

void StartupBackend::publish(std::int32_t playerId, std::int32_t slot, const std::string& name,
                             const std::vector<int>& mapIds) {
    std::string list = "{\"slotSave\":[";
    for (std::size_t i = 0; i < mapIds.size(); ++i) {
        std::string id = std::to_string(mapIds[i]);
        if (i) list += ',';
        list.append("{\"mapID\":").append(id).append(",\"mapName\":\"Map ").append(id).append("\"}");
    }
    list += "]}";
    std::string player = std::to_string(playerId), pack = std::to_string(slot);
    // The name and the list are encoded because form() joins values as they are, and an & or =
    // inside one would split the body.
    std::string version = direct("/UploadPackBD", form({{"PlayerID", player},
                                                        {"SlotPack", pack},
                                                        {"PlayerName", "Ann"},
                                                        {"NamePack", formEncoded(name)},
                                                        {"JSON", formEncoded(list)}}));
    ASSERT_NE(version.find('|'), std::string::npos) << version;
    // The reply has the form year|month, and both parts must go back with each map upload below.
    std::string year = version.substr(0, version.find('|')), month = version.substr(version.find('|') + 1);
    for (int id : mapIds) {
        std::string map = std::to_string(id);
        ASSERT_EQ(direct("/UploadMap", form({{"PlayerID", player},
                                             {"Pack", pack},
                                             {"MapID", map},
                                             {"SaveMap", "map-" + map},
                                             {"SaveDialog", "dialog-" + map},
                                             {"Year", year},
                                             {"Month", month}})),
                  "ok");
    }
    ASSERT_NE(direct("/UploadEnd", form({{"PlayerID", player}, {"SlotPack", pack}})), "error");
}

void StartupTest::SetUp() {
    auto memory = std::make_unique<engine::prefs::MemoryPreferenceStore>();
    // Taken before the move; the preferences own the store from then on, and the fixture only
    // looks into it.
    store = memory.get();
    engine::prefs::Preferences::install(h.runtime(), std::move(memory));
    engine::registerUiTypes();
    engine::registerRenderTypes();
    level::registerComponentTypes();
    frontend::registerComponentTypes();
    engine::resources::SceneLoader::install(h.runtime().scenes());
    h.runtime().scenes().registerScene("Menu", [](engine::Scene&) { return true; });
    std::string origin = server.origin();
    frontend::BackendAddress::setSource([origin] { return origin; });
    frontend::ErrorReport::setAddress(origin + "/webhook");
    frontend::ErrorReport::setApplicationVersion("13");
    engine::Device::setUniqueIdentifier("device-1");
    engine::Device::setInternetReachable(true);
    engine::GameAccount::configure("");
    // Drops the pointer that an earlier test's scene may have left in this static.
    level::LanguageControler::languageControler = nullptr;
    useContent("13");
}

void StartupTest::TearDown() {
    // These settings belong to the process, not the fixture, and the source captured in SetUp
    // would otherwise go on naming this test's server.
    frontend::BackendAddress::setSource({});
    frontend::ErrorReport::setAddress("");
    engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
}

// Builds a content root with the given game version and settings number. Existing files are
// overwritten, so a test can call it again before start().
void StartupTest::useContent(const std::string& version, std::int32_t settingsVersion) {
    namespace fs = std::filesystem;
    const fs::path source = CELLGATE_SOURCE_DIR "/content";
    const fs::path root = content.path() / "content";
    fs::create_directories(root / "scenes");
    fs::copy(source / "Language", root / "Language",
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    std::string scene = fileText(source / "scenes" / "Startup.json");
    const std::string field = "\"IDUpdateSettigs\": 1";
    // The field must appear with exactly this spacing; replace would throw if given a position
    // that wasn't found.
    ASSERT_NE(scene.find(field), std::string::npos);
    scene.replace(scene.find(field), field.size(), "\"IDUpdateSettigs\": " + std::to_string(settingsVersion));
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // root is switched.
    std::ofstream(root / "scenes" / "Startup.json") << scene;
    std::ofstream(root / "VersionGame.txt") << version;
    engine::resources::Resources::setRoot(root);
}

void StartupTest::start() {
    h.runtime().scenes().loadScene("Startup");
    ASSERT_EQ(h.runtime().activeScene().name(), "Startup");
    h.step();
}

frontend::startup::AuthenticationManager& StartupTest::auth() {
    // Needs the start-up scene to be active: the result of find is dereferenced without a check,
    // so this can't be called once the menu is open.
    return *h.find("Canvas/Startup")->getComponent<frontend::startup::AuthenticationManager>();
}

level::LanguageControler& StartupTest::languages() {
    return *h.find("Canvas/Startup")->getComponent<level::LanguageControler>();
}

bool StartupTest::shown(std::string_view path) {
    engine::GameObject* object = h.find(path);
    return object && object->activeInHierarchy();
}

bool StartupTest::inMenu() { return h.runtime().activeScene().name() == "Menu"; }

bool StartupTest::stepUntil(const std::function<bool()>& condition, const std::function<void()>& eachFrame) {
    for (int i = 0; i < 4000; ++i) {
        // Checked before each step, so a condition that already holds costs no frame. eachFrame
        // runs after the step and may therefore see the state that ends the wait.
        if (condition()) return true;
        h.step();
        if (eachFrame) eachFrame();
        // Gives the network threads real time to answer; stepping alone would run through the 4000
        // frames too quickly.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

void StartupTest::settle(int frames) {
    for (int i = 0; i < frames; ++i) {
        h.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Call it after SetUp and before start(), as it writes straight to the store. The number 1 is the
// one the source scene carries in the same field.
void StartupTest::chooseLanguageBeforeStart(const std::string& language) {
    store->setInt("IDUpdateSettigs", 1);
    store->setString(level::LanguageControler::kKey, language);
}

}  // namespace startuptest
