#pragma once
// The start-up tests' world: the scene "Startup" built from its content file (from a copy of the content whose
// version resource and scene value a test can choose), an in-memory preference store, and the reference back end
// behind a loopback server of the test's own, which can answer a path with a scripted text or fail it in
// transport a number of times before the back end answers it. "Menu" is an empty scene here.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"
#include "frontend/startup/AuthenticationManager.h"
#include "level/language/LanguageControler.h"
#include "services/backend/Backend.h"
#include "tests/engine_http/LocalServer.h"

namespace startuptest {

class StartupBackend {
public:
    static constexpr std::int32_t kNewestVersion = 13;

    StartupBackend();

    // Forgets the scripts, failures and posts.
    void reset();
    // Answers `path` with `body` (status 200) instead of the back end, from now on.
    void script(const std::string& path, std::string body);
    // Fails the next `count` posts to `path` with status 500.
    void failNext(const std::string& path, int count);
    // The paths posted so far, in order.
    std::vector<std::string> paths();
    std::vector<std::string> bodiesTo(const std::string& path);
    // Posts straight to the back end, for setting up its state.
    std::string direct(const std::string& path, const std::string& body);
    // Registers a player with `slots` pack slots (buying the extra ones with advert money); returns its id.
    std::int32_t playerWithSlots(const std::string& googleId, const std::string& name, int slots);
    // Publishes a pack of maps whose record and dialogue record are "map-<id>" and "dialog-<id>".
    void publish(std::int32_t playerId, std::int32_t slot, const std::string& name, const std::vector<int>& mapIds);
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(local_.port()); }

private:
    std::int64_t now_ = 1'700'000'000;
    backend::Backend backend_;
    std::mutex mutex_;
    std::map<std::string, std::string> scripted_;
    std::map<std::string, int> failures_;
    std::vector<std::pair<std::string, std::string>> posts_;
    engine::http::testing::LocalServer local_;
};

class StartupTest : public ::testing::Test {
protected:
    StartupBackend server;
    engine::testing::TempDirectory content;
    engine::testing::Harness h;
    engine::prefs::PreferenceStore* store = nullptr;

    void SetUp() override;
    void TearDown() override;

    // Writes the content copy: the version resource and the scene's settings version.
    void useContent(const std::string& version, std::int32_t settingsVersion = 1);
    // Builds scene "Startup" (its wake and start run in the first frame).
    void start();

    frontend::startup::AuthenticationManager& auth();
    level::LanguageControler& languages();
    bool shown(std::string_view path);
    bool inMenu();
    // Steps frames, with real time for the network, until the condition holds; the bound keeps a broken build
    // from hanging the suite. `eachFrame` runs after every frame.
    bool stepUntil(const std::function<bool()>& condition, const std::function<void()>& eachFrame = {});
    // Steps `frames` frames with real time for the network between them.
    void settle(int frames);
    // Stores a language, so the gate goes straight on.
    void chooseLanguageBeforeStart(const std::string& language = "США");
};

}  // namespace startuptest
