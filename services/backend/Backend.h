#pragma once
// The reference back end: answers every path of the game's endpoint table from an SQLite database. Thread-safe:
// requests are answered one at a time (their bodies are read side by side). Any bad input (a missing field, an
// int that is no strict decimal, a broken form, an unknown path, a name the game would never send) is answered
// "error" and changes nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "services/backend/Clock.h"
#include "services/backend/Reply.h"

namespace backend {

struct BackendOptions {
    std::string databasePath = ":memory:";
    Clock clock = systemUnixSeconds;
    // The answer of /UpdateApkShek: no build is told to update while it is 0.
    std::int32_t newestVersion = 0;
    // Serves the test controls (/TestIventSpeedrun: open or close a speed-run event) for tests and local play.
    bool testControls = false;
};

class Backend {
public:
    // Throws std::runtime_error when the database cannot be opened.
    explicit Backend(BackendOptions options = {});
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Answers a form POST of `body` to `path`. `origin` ("http://host:port") is how the client reached this
    // server; voice addresses point back at it.
    Reply answer(std::string_view path, std::string_view body, std::string_view origin);
    // The WAV served at Voices::kPathPrefix + name; absent for unknown names.
    std::optional<std::string> voiceRecording(std::string_view name);
    // Adds a line to the chat history; false when a text is no valid UTF-8.
    bool appendChatLine(const std::string& sender, const std::string& text);

private:
    struct Services;

    BackendOptions options_;
    std::mutex mutex_;
    std::unique_ptr<Services> services_;
};

}  // namespace backend
