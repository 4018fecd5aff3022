// The reference back end under 16, 64 and 256 concurrent clients on loopback, each a player on a kept-alive
// connection that signs in, lists the workshop, downloads a map of 50-500 KB and every eighth round publishes its
// own pack again with a map of 50-500 KB: requests a second, the median and 99th percentile of a request's time,
// and what was lost (a transport failure, a refusal, or a published map that does not come back byte-identical).
// Paced: each player starts a round a second, as players do; flat out: each starts the next round at once, which
// measures how many requests a second the server manages. Beside them, the same clients posting the same bodies
// to a path the server refuses at once: the floor of the HTTP layer without the database.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/Percentile.h"
#include "engine/http/Form.h"
#include "services/backend/Backend.h"
#include "services/backend/BackendServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Fields = std::vector<std::pair<std::string, std::string>>;

constexpr auto kRun = std::chrono::seconds(5);
constexpr int kPublishEvery = 8;  // rounds

std::string encoded(const Fields& fields) {
    engine::http::Form form;
    for (const auto& [name, value] : fields) form.add(name, value);
    return form.encoded();
}

// A map record text of about the size, different for each player and round.
std::string mapOf(std::size_t bytes, int player, int round) {
    std::string map = "map " + std::to_string(player) + " " + std::to_string(round) + "\n";
    for (int cell = 0; map.size() < bytes; ++cell)
        map += "C|" + std::to_string(cell % 97) + "|" + std::to_string((cell * 31 + player) % 1000) + "|0.5;";
    return map;
}

std::size_t mapSizeOf(int player) { return (50 + static_cast<std::size_t>(player * 37 % 451)) * 1000; }

class Server {
public:
    Server()
        : dbPath_(std::filesystem::temp_directory_path() /
                  ("cellgate-backend-bench-" + std::to_string(getpid()) + ".db")),
          backend_([this] {
              std::filesystem::remove(dbPath_);
              backend::BackendOptions options;
              options.databasePath = dbPath_.string();
              return options;
          }()),
          server_(backend_, [] {
              backend::BackendServerOptions options;
              options.connectionsPerAddress = 1024;  // every client is on loopback
              return options;
          }()) {
        server_.start();
    }
    ~Server() { std::filesystem::remove(dbPath_); }
    int port() const { return server_.port(); }

private:
    std::filesystem::path dbPath_;
    backend::Backend backend_;
    backend::BackendServer server_;
};

// One player's session; every request's time is noted, every unexpected answer counts as lost.
class Player {
public:
    Player(int port, int index, bool baseline) : client_("127.0.0.1", port), index_(index), baseline_(baseline) {
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);
        client_.set_read_timeout(30, 0);
        client_.set_write_timeout(30, 0);
    }

    void signUp() {
        const std::string device = "bench-device-" + std::to_string(index_);
        const std::string name = "Bench" + std::to_string(index_);
        expect("/Registration", {{"GoogleID", ""}, {"MobileID", device}, {"Name", name}}, "ok");
        const std::string record = post("/Avtorization", {{"GoogleID", ""}, {"MobileID", device}});
        const auto colon = record.find(':');
        id_ = record.substr(colon + 1, record.find(',') - colon - 1);
        publish(0);
    }

    // One round: sign in, list, download another player's map, and now and then publish.
    void round(int number, const std::vector<std::unique_ptr<Player>>& everyone) {
        post("/Avtorization", {{"GoogleID", ""}, {"MobileID", "bench-device-" + std::to_string(index_)}});
        post("/DownloadListWorkshop", {{"LoadLimit", "0"}, {"LoadCount", "11"}, {"MapID", ""}});
        const Player& other = *everyone[static_cast<std::size_t>(number * 7 + index_) % everyone.size()];
        const auto version = other.published().first;
        const std::string downloaded = post("/DownloadMap", {{"Year", version.first},
                                                             {"Month", version.second},
                                                             {"PlayerID", other.id_},
                                                             {"SlotPack", "0"},
                                                             {"MapID", "1"}});
        // The other player may publish again meanwhile, so any of its maps will do.
        if (!baseline_ && !downloaded.starts_with("map " + std::to_string(other.index_) + " ")) ++lost;
        if (number % kPublishEvery == kPublishEvery - 1) publish(number);
    }

    // Whether this player's last publish downloads byte-identical.
    bool lastPublishKept() {
        const auto [version, map] = published();
        return post("/DownloadMap", {{"Year", version.first},
                                     {"Month", version.second},
                                     {"PlayerID", id_},
                                     {"SlotPack", "0"},
                                     {"MapID", "1"}}) == map;
    }

    std::vector<double> requestMs;
    long lost = 0;

private:
    void publish(int round) {
        const std::string map = mapOf(mapSizeOf(index_), index_, round);
        const std::string version =
            post("/UploadPackBD", {{"PlayerID", id_},
                                   {"SlotPack", "0"},
                                   {"PlayerName", "Bench"},
                                   {"NamePack", "Pack " + std::to_string(index_)},
                                   {"JSON", R"({"slotSave":[{"mapID":1,"mapName":"Bench"}]})"}});
        const std::pair<std::string, std::string> yearMonth{version.substr(0, version.find('|')),
                                                            version.substr(version.find('|') + 1)};
        expect("/UploadMap",
               {{"PlayerID", id_},
                {"Pack", "0"},
                {"MapID", "1"},
                {"SaveMap", map},
                {"SaveDialog", "d"},
                {"Year", yearMonth.first},
                {"Month", yearMonth.second}},
               "ok");
        post("/UploadEnd", {{"PlayerID", id_}, {"SlotPack", "0"}});
        std::lock_guard lock(publishedLock_);
        published_ = {yearMonth, map};
    }
    std::pair<std::pair<std::string, std::string>, std::string> published() const {
        std::lock_guard lock(publishedLock_);
        return published_;
    }

    void expect(const std::string& path, const Fields& fields, const std::string& answer) {
        if (post(path, fields) != answer && !baseline_) ++lost;
    }
    std::string post(const std::string& path, const Fields& fields) {
        const auto begun = Clock::now();
        auto reply =
            client_.Post(baseline_ ? "/Baseline" + path : path, encoded(fields), "application/x-www-form-urlencoded");
        requestMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
        if (!reply || reply->status != 200) {
            ++lost;
            return {};
        }
        if (reply->body == "error" && !baseline_) ++lost;
        return reply->body;
    }

    httplib::Client client_;
    int index_;
    bool baseline_;
    std::string id_ = "0";
    mutable std::mutex publishedLock_;
    std::pair<std::pair<std::string, std::string>, std::string> published_;
};

void run(benchmark::State& state, bool baseline, bool paced) {
    Server server;
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < count; ++i) {
        players.push_back(std::make_unique<Player>(server.port(), i, baseline));
        players.back()->signUp();
    }
    for (auto& player : players) player->requestMs.clear();
    for (auto _ : state) {
        const auto until = Clock::now() + kRun;
        std::vector<std::thread> threads;
        const auto start = Clock::now();
        for (std::size_t i = 0; i < players.size(); ++i) {
            threads.emplace_back([&, i, p = players[i].get()] {
                auto next = start + std::chrono::seconds(1) * i / players.size();
                for (int number = 0; Clock::now() < until; ++number) {
                    if (paced) std::this_thread::sleep_until(next);
                    next += std::chrono::seconds(1);
                    p->round(number, players);
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
    }
    std::vector<double> times;
    long lost = 0;
    for (auto& player : players) {
        times.insert(times.end(), player->requestMs.begin(), player->requestMs.end());
        lost += player->lost;
        if (!baseline && !player->lastPublishKept()) ++lost;
    }
    state.counters["requests_per_s"] = static_cast<double>(times.size()) / std::chrono::duration<double>(kRun).count();
    state.counters["p50_ms"] = bench::percentile(times, 0.5);
    state.counters["p99_ms"] = bench::percentile(times, 0.99);
    state.counters["lost"] = static_cast<double>(lost);
}

void BackendPlayersPaced(benchmark::State& state) { run(state, false, true); }
BENCHMARK(BackendPlayersPaced)->Arg(16)->Arg(64)->Arg(256)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void HttpLayerBaselinePaced(benchmark::State& state) { run(state, true, true); }
BENCHMARK(HttpLayerBaselinePaced)->Arg(16)->Arg(64)->Arg(256)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BackendPlayersFlatOut(benchmark::State& state) { run(state, false, false); }
BENCHMARK(BackendPlayersFlatOut)->Arg(16)->Arg(64)->Arg(256)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void HttpLayerBaselineFlatOut(benchmark::State& state) { run(state, true, false); }
BENCHMARK(HttpLayerBaselineFlatOut)->Arg(16)->Arg(64)->Arg(256)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
