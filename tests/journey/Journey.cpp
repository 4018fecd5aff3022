/*
 * Builds the world a journey test runs in and gives its steps their checks. SetUp starts the two
 * servers in turn, reads from each log where it listens, and writes a content folder that points
 * the game at them; startGame then launches the game on that folder and finds its window. The
 * waiting checks go through one polling loop, and those that look at the window keep their newest
 * picture in last_, which failure messages and the saved image draw on. Stored results are read
 * straight from the SQLite files, apart from the game's own interface.
 */
#include "tests/journey/Journey.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include <sqlite3.h>

#include "tests/app_startup/GameRuns.h"

namespace journey {

namespace {

namespace fs = std::filesystem;

// The step that checks the players table expects this same text in google_id, so the two change
// together.
constexpr const char* kAccount = "journey-player";
// Applies to each wait on its own: back end, room server and window may take 30 seconds each.
constexpr double kStartSeconds = 30.0;

// Runs a query on a database file read-only; each row's columns joined by tabs.
std::vector<std::string> rows(const fs::path& file, const std::string& query, const std::string& bound = {}) {
    std::vector<std::string> result;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed too;
        // closing null does nothing.
        sqlite3_close(db);
        return result;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        // With an empty `bound` the parameter stays NULL, and a comparison with NULL matches no
        // row.
        if (!bound.empty()) sqlite3_bind_text(statement, 1, bound.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                if (i) row += '\t';
                // Reading bytes with their length keeps text that contains zero bytes whole. The
                // pointer is null for NULL and for empty values, and both become an empty column.
                const void* bytes = sqlite3_column_blob(statement, i);
                row.append(static_cast<const char*>(bytes ? bytes : ""), sqlite3_column_bytes(statement, i));
            }
            result.push_back(row);
        }
    }
    // The statement goes first, because sqlite3_close refuses a connection that still has one
    // open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// The first line of the program's log once it has one: the servers print their port there.
std::string firstLine(ChildProcess& process, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline && process.running()) {
        std::string log = process.log();
        // Waiting for the line's end keeps a half-written port number from being taken as the
        // whole one.
        if (auto end = log.find('\n'); end != std::string::npos) return log.substr(0, end);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
}

// Links every entry of a folder into another, but for the names given.
void linkAllBut(const fs::path& from, const fs::path& to, const std::vector<std::string>& except) {
    // Only the top level is walked: a subfolder becomes a single link to the original folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
        if (std::find(except.begin(), except.end(), entry.path().filename().string()) == except.end())
            fs::create_symlink(entry.path(), to / entry.path().filename());
}

std::string textOf(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void Journey::SetUp() {
    fs::path logs = temp.path() / "logs";
    fs::create_directories(logs);
    const std::string database = (temp.path() / "backend.sqlite").string();
    // The test controls open the speed-run event the journey plays.
    backend = std::make_unique<ChildProcess>(
        CELLGATE_BACKEND_EXECUTABLE, std::vector<std::string>{"--port", "0", "--db", database, "--test-controls", "1"},
        logs / "backend.log");
    std::string port = firstLine(*backend, kStartSeconds);
    ASSERT_FALSE(port.empty()) << "the back end did not start: " << backend->log();
    backendPort = std::stoi(port);
    // The room server keeps the relayed chat lines in the back end's database, where the chat history comes from.
    roomServer = std::make_unique<ChildProcess>(CELLGATE_ROOMSERVER_EXECUTABLE,
                                                std::vector<std::string>{"--port", "0", "--chat-history", database},
                                                logs / "roomserver.log");
    std::string listening = firstLine(*roomServer, kStartSeconds);
    ASSERT_NE(listening.find("listening on"), std::string::npos)
        << "the room server did not start: " << roomServer->log();
    const std::string roomServerPort = listening.substr(listening.rfind(':') + 1);

    // The shipped content, calling this back end and this room server in place of the shipped ones: several
    // journeys run at once on one machine.
    content = temp.path() / "content";
    // A real folder, not a link, so that one scene in it can differ while the others stay links.
    fs::create_directories(content / "scenes");
    linkAllBut(CELLGATE_SOURCE_DIR "/content", content, {"Url.txt", "scenes"});
    linkAllBut(CELLGATE_SOURCE_DIR "/content/scenes", content / "scenes", {"Menu.json"});
    // This name was left out of the links, so a new file is made here; writing through a link
    // would change the source folder.
    std::ofstream(content / "Url.txt") << "http://127.0.0.1:" << backendPort;
    std::string menu = textOf(CELLGATE_SOURCE_DIR "/content/scenes/Menu.json");
    const std::string shippedPort = "\"serverPort\": 5055";
    const auto at = menu.find(shippedPort);
    // The search needs the exact text, spacing included. Without this check a reworded menu would
    // reach replace with npos, which throws.
    ASSERT_NE(at, std::string::npos) << "the menu names no room server port";
    menu.replace(at, shippedPort.size(), "\"serverPort\": " + roomServerPort);
    std::ofstream(content / "scenes/Menu.json") << menu;
    data = temp.path() / "data";
}

// GoogleTest calls this even when SetUp failed, so the game may never have started; the step that
// checks the stored maps also stops and resets it itself.
void Journey::TearDown() {
    if (game) {
        int status = game->stop();
        EXPECT_EQ(status, 0) << "the game did not stop cleanly:\n" << game->log();
    }
}

void Journey::startGame() {
    game = std::make_unique<ChildProcess>(
        CELLGATE_EXECUTABLE, std::vector<std::string>{"--data-dir", data.string(), "--content", content.string()},
        temp.path() / "logs/game.log",
        std::vector<std::string>{std::string("CELLGATE_GAME_ACCOUNT=") + kAccount, startupgl::gameSanitizerOptions()});
    window = GameWindow::find("cellgate", kStartSeconds);
    ASSERT_TRUE(window) << step << ": the game's window did not appear:\n" << game->log();
}

Picture Journey::look() { return window ? window->capture() : Picture(); }

// The condition is tried before the clock is read, so it runs at least once even with zero
// seconds, and once more after the last sleep.
bool Journey::eventually(const std::function<bool()>& condition, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline || !game || !game->running()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool Journey::waitFor(const std::function<bool(const Picture&)>& condition, double seconds) {
    bool held = eventually(
        [&] {
            last_ = look();
            // An unreadable picture counts as not there yet, so conditions never receive an empty
            // one.
            return !last_.empty() && condition(last_);
        },
        seconds);
    if (!held) keepLastPicture();
    return held;
}

void Journey::keepLastPicture() {
    // The name comes from the step alone, so a second failed wait in the same step writes to the
    // same path.
    fs::path kept = fs::path(CELLGATE_BINARY_DIR) / "tests/journey" / (step + ".png");
    last_.save(kept);
}

void Journey::expectShown(const std::string& what, const std::vector<Probe>& probes, double seconds) {
    bool shown = waitFor(
        [&](const Picture& picture) {
            // Every probe has to match in the same picture; matches spread over several polls do
            // not count.
            for (const Probe& probe : probes)
                if (!picture.shows(probe.x, probe.y, probe.colour, probe.tolerance)) return false;
            return true;
        },
        seconds);
    std::string seen;
    for (const Probe& probe : probes) {
        Colour colour = last_.at(probe.x, probe.y);
        seen += " (" + std::to_string(probe.x) + "," + std::to_string(probe.y) + ")=" + std::to_string(colour[0]) +
                "," + std::to_string(colour[1]) + "," + std::to_string(colour[2]);
    }
    // A fatal assertion leaves only this function, so the caller has to test HasFatalFailure
    // before going on, as runSteps does.
    ASSERT_TRUE(shown) << step << ": " << what << " is not shown; the window shows" << seen << "\n" << game->log();
}

void Journey::expectChanged(const std::string& what, const Picture& before, Band band, double share, double seconds) {
    double changed = 0.0;
    bool seen = waitFor(
        [&](const Picture& picture) {
            // Kept outside the lambda so the message can give the last measured share: 0.25 is
            // reported as 25%.
            changed = picture.changedShare(before, band);
            return changed > share;
        },
        seconds);
    ASSERT_TRUE(seen) << step << ": " << what << ": only " << changed * 100 << "% of the view changed";
}

std::vector<std::pair<std::string, std::string>> Journey::stored(const std::string& prefix) const {
    std::vector<std::pair<std::string, std::string>> found;
    // Comparing with substr takes % and _ in a prefix literally, which LIKE would not. Prefix "0"
    // compares one character and so finds "0MapsData".
    for (const std::string& row : rows(data / "preferences.sqlite",
                                       "SELECT key, value FROM prefs WHERE substr(key, 1, length(?1)) = ?1", prefix)) {
        // The split is at the first tab, so a value may contain tabs but a key may not.
        auto bar = row.find('\t');
        found.emplace_back(row.substr(0, bar), row.substr(bar + 1));
    }
    return found;
}

std::string Journey::postToBackend(const std::string& path,
                                   const std::vector<std::pair<std::string, std::string>>& fields) const {
    std::string command = "curl -sS --max-time 30 http://127.0.0.1:" + std::to_string(backendPort) + path;
    // The quotes keep the shell from splitting or expanding a value, and --data-urlencode makes
    // curl send a POST form.
    for (const auto& [name, value] : fields) command += " --data-urlencode '" + name + "=" + value + "'";
    std::string reply;
    if (FILE* out = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, out)) > 0;) reply.append(buffer, read);
        pclose(out);
    }
    return reply;
}

std::vector<std::string> Journey::backendRows(const std::string& query) const {
    // A query that fails also gives no rows, so check the count before reading the first one.
    return rows(temp.path() / "backend.sqlite", query);
}

}  // namespace journey
