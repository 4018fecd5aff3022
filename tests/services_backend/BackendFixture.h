/*
 * Requests go to Backend::answer by direct call, so a test exercises parsing, rules and storage
 * without a socket. post encodes its fields and passes them on, and signUp and publish are built
 * from post, so they change the database just as a client's requests would. The clock handed to
 * the back end reads the member now, which a test moves by assignment. snapshot opens the database
 * file itself, so two snapshots compare what was stored, not what the back end answered.
 */
#pragma once
// An in-process back end on a fresh database file with a clock the test moves, plus helpers to post forms the
// way the client encodes them and to take a snapshot of every table.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/http/Form.h"
#include "services/backend/Backend.h"

namespace backend::testing {

using Fields = std::initializer_list<std::pair<std::string, std::string>>;

inline std::string formBody(Fields fields) {
    engine::http::Form form;
    for (const auto& [name, value] : fields) form.add(name, value);
    return form.encoded();
}

class BackendFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kStart = 1700000000;  // 2023-11-14 UTC
    static constexpr const char* kOrigin = "http://127.0.0.1:8080";

    // Seconds since 1970. It stands still until a test changes it, so requests in a row carry the
    // same time.
    std::int64_t now = kStart;
    std::filesystem::path dbPath;
    std::unique_ptr<Backend> backend;

    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's full name keep tests that run at the same time on separate
        // files.
        dbPath = std::filesystem::temp_directory_path() / ("cellgate-backend-" + std::to_string(getpid()) + "-" +
                                                           test->test_suite_name() + "-" + test->name() + ".db");
        // A file left by an earlier run with the same process id would bring its rows along.
        std::filesystem::remove(dbPath);
        BackendOptions options;
        options.databasePath = dbPath.string();
        // The lambda captures this and not the value, so a change of now holds from the next
        // request on.
        options.clock = [this] { return now; };
        backend = std::make_unique<Backend>(options);
    }
    void TearDown() override {
        // The back end goes first, so that it no longer uses the file when the file is removed.
        backend.reset();
        std::filesystem::remove(dbPath);
    }

    std::string post(const std::string& path, Fields fields) {
        return backend->answer(path, formBody(fields), kOrigin).body;
    }
    // The body goes out exactly as given, which lets a test send forms that the encoder would not
    // produce.
    std::string postRaw(const std::string& path, const std::string& body) {
        return backend->answer(path, body, kOrigin).body;
    }

    // Every row of every table, read through a second connection.
    std::string snapshot() const {
        sqlite3* db = nullptr;
        sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        // It captures nothing, so it converts to the plain function pointer sqlite3_exec takes.
        // Returning anything but 0 would stop the query.
        auto collect = [](void* target, int columns, char** values, char**) {
            auto& rows = *static_cast<std::vector<std::string>*>(target);
            std::string row;
            for (int i = 0; i < columns; ++i) row += std::string(values[i] ? values[i] : "NULL") + "|";
            rows.push_back(row);
            return 0;
        };
        std::vector<std::string> tables;
        sqlite3_exec(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", collect, &tables,
                     nullptr);
        std::vector<std::string> rows;
        for (const std::string& table : tables) {
            rows.push_back("[" + table + "]");
            // collect ends each column with a bar, so a table name arrives as "name|" and loses
            // its last character here.
            std::string name = table.substr(0, table.size() - 1);
            sqlite3_exec(db, ("SELECT * FROM \"" + name + "\" ORDER BY rowid").c_str(), collect, &rows, nullptr);
        }
        sqlite3_close(db);
        std::string out;
        for (const std::string& row : rows) out += row + "\n";
        return out;
    }

    // A signed-up player; returns the account id.
    std::string signUp(const std::string& device, const std::string& name) {
        EXPECT_EQ(post("/Registration", {{"GoogleID", ""}, {"MobileID", device}, {"Name", name}}), "ok");
        std::string record = post("/Avtorization", {{"GoogleID", ""}, {"MobileID", device}});
        // The id is the text between the first colon and the first comma: "a:7,b" gives "7".
        auto colon = record.find(':');
        return record.substr(colon + 1, record.find(',') - colon - 1);
    }

    // Publishes one pack of the given maps ("<id>" → record "map <id>", dialogue "dialog <id>") in slot 0;
    // returns the pack id text.
    std::string publish(const std::string& player, const std::string& name, std::initializer_list<int> maps) {
        std::string json = "{\"slotSave\":[";
        for (int id : maps) {
            // A comma goes before each map but the first, when the text still ends with the
            // opening bracket.
            if (json.back() != '[') json += ',';
            json += "{\"mapID\":" + std::to_string(id) + ",\"mapName\":\"Map-" + std::to_string(id) + "\"}";
        }
        json += "]}";
        std::string version =
            post("/UploadPackBD",
                 {{"PlayerID", player}, {"SlotPack", "0"}, {"PlayerName", "x"}, {"NamePack", name}, {"JSON", json}});
        // The answer is year and month joined by a bar: "2023|11" gives "2023" and "11", which
        // each map upload has to repeat.
        std::string year = version.substr(0, version.find('|'));
        std::string month = version.substr(version.find('|') + 1);
        for (int id : maps)
            EXPECT_EQ(post("/UploadMap", {{"PlayerID", player},
                                          {"Pack", "0"},
                                          {"MapID", std::to_string(id)},
                                          {"SaveMap", "map " + std::to_string(id)},
                                          {"SaveDialog", "dialog " + std::to_string(id)},
                                          {"Year", year},
                                          {"Month", month}}),
                      "ok");
        return post("/UploadEnd", {{"PlayerID", player}, {"SlotPack", "0"}});
    }
};

}  // namespace backend::testing
