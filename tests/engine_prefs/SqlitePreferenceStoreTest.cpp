#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/testing/TempDirectory.h"

namespace {

using engine::prefs::SqlitePreferenceStore;
using engine::testing::TempDirectory;

// ASSERT macros need a function that returns void, so a failed open is recorded with EXPECT here
// and the pointer is handed on.
std::unique_ptr<SqlitePreferenceStore> reopen(const TempDirectory& directory) {
    auto store = SqlitePreferenceStore::open(directory.path());
    EXPECT_TRUE(store);
    return store;
}

TEST(SqlitePreferenceStore, CommittedValuesAndTypesSurviveReopening) {
    TempDirectory directory;
    {
        auto store = reopen(directory);
        store->setInt("Fov", 60);
        store->setFloat("MouseSens", 0.35f);
        store->setFloat("NaN", std::numeric_limits<float>::quiet_NaN());
        store->setFloat("Inf", -std::numeric_limits<float>::infinity());
        store->setString("SaveChat", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n\"");
        store->setString("Bytes", std::string("\0\xC0\xFF", 3));
        store->setInt("Gone", 1);
        // "Gone" is committed before it is deleted, so the second commit has to remove a stored
        // entry and not just cancel a pending write.
        ASSERT_TRUE(store->commit());
        store->deleteKey("Gone");
        ASSERT_TRUE(store->commit());
    }
    auto store = reopen(directory);
    EXPECT_EQ(store->getInt("Fov"), 60);
    // The type is kept in the file as well: after reopening, an int still does not answer a float
    // read.
    EXPECT_EQ(store->getFloat("Fov", -1), -1);
    EXPECT_EQ(store->getFloat("MouseSens"), 0.35f);
    // NaN is unequal to itself, so EXPECT_EQ would fail even on a correct value.
    EXPECT_TRUE(std::isnan(store->getFloat("NaN")));
    EXPECT_EQ(store->getFloat("Inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->getString("SaveChat"), "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n\"");
    EXPECT_EQ(store->getString("Bytes"), std::string("\0\xC0\xFF", 3));
    EXPECT_FALSE(store->hasKey("Gone"));
}

TEST(SqlitePreferenceStore, DeleteAllThenWritesOfTheSameFrame) {
    TempDirectory directory;
    {
        auto store = reopen(directory);
        store->setInt("IDUpdateSettigs", 1);
        store->setString("playerData", "eyJpZCI6MX0=");
        ASSERT_TRUE(store->commit());
        store->deleteAll();
        // The order within one commit matters. If the deletion were applied after this write, the
        // key would be gone and getInt would give 0 instead of 2.
        store->setInt("IDUpdateSettigs", 2);
        ASSERT_TRUE(store->commit());
    }
    auto store = reopen(directory);
    EXPECT_EQ(store->getInt("IDUpdateSettigs"), 2);
    EXPECT_FALSE(store->hasKey("playerData"));
}

TEST(SqlitePreferenceStore, TheFileIsInWriteAheadLogMode) {
    TempDirectory directory;
    { reopen(directory)->setInt("a", 1); }  // the destructor commits what is pending
    sqlite3* raw = nullptr;
    // Write-ahead logging is recorded in the database file itself, so a plain connection that sets
    // nothing still reports it.
    ASSERT_EQ(sqlite3_open((directory.path() / SqlitePreferenceStore::kFileName).c_str(), &raw), SQLITE_OK);
    std::string mode;
    sqlite3_exec(
        raw, "PRAGMA journal_mode",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0];
            // Zero lets sqlite3_exec go on; any other value would abort the query.
            return 0;
        },
        &mode, nullptr);
    sqlite3_close(raw);
    EXPECT_EQ(mode, "wal");
    EXPECT_EQ(reopen(directory)->getInt("a"), 1);
}

TEST(SqlitePreferenceStore, OnlyCommittedWritesSurviveAKill) {
    TempDirectory directory;
    // Carries one byte from child to parent once the commit has returned, so the kill cannot land
    // in the middle of it.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The store is opened after the fork because an SQLite connection must not be carried from
        // a parent into its child.
        auto store = SqlitePreferenceStore::open(directory.path());
        char result = 'n';
        if (store) {
            store->setInt("TargetMapID", 3);
            store->setFloat("BloomIntensity", 1.25f);
            store->setString("0Map-3Save", R"({"SaveDataWall":[],"SaveDataObject":[]})");
            store->deleteKey("none");
            result = store->commit() ? 'y' : 'n';
            store->setInt("TargetMapID", 4);  // a frame whose end is never reached
            store->setString("Uncommitted", "x");
        }
        // Sent after the uncommitted writes too, so those are pending when the kill arrives.
        if (write(ready[1], &result, 1) != 1) _exit(1);
        // The child must never leave this block: the store's destructor would commit the pending
        // writes, and the child would then go on running the parent's test.
        for (;;) pause();
    }
    // With the parent's write end closed, read returns 0 if the child dies early instead of
    // blocking for good.
    close(ready[1]);
    char result = 0;
    ASSERT_EQ(read(ready[0], &result, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Death by SIGKILL proves that no destructor ran in the child, so nothing was committed on the
    // way out.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(result, 'y');

    auto store = reopen(directory);
    EXPECT_EQ(store->getInt("TargetMapID"), 3);
    EXPECT_EQ(store->getFloat("BloomIntensity"), 1.25f);
    EXPECT_EQ(store->getString("0Map-3Save"), R"({"SaveDataWall":[],"SaveDataObject":[]})");
    EXPECT_FALSE(store->hasKey("Uncommitted"));
}

TEST(SqlitePreferenceStore, AFileThatIsNoStoreIsRefusedWithALogLine) {
    TempDirectory directory;
    // The text lacks the header of an SQLite file. The temporary stream is closed at the end of
    // the statement, so the bytes are written before open looks at them.
    std::ofstream(directory.path() / SqlitePreferenceStore::kFileName) << std::string(4096, 'x');
    std::vector<std::string> errors;
    // The listener holds a reference to errors, so it has to be removed before that vector goes
    // away.
    int handle = engine::Log::addListener([&](const engine::LogMessage& m) {
        if (m.kind == engine::LogKind::Error) errors.push_back(m.text);
    });
    EXPECT_FALSE(SqlitePreferenceStore::open(directory.path()));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("file is not a database"), std::string::npos) << errors.front();
    EXPECT_NE(errors.back().find("is not usable"), std::string::npos) << errors.back();
    errors.clear();
    // SQLite creates a missing file but not a missing folder, so this fails at opening, with a
    // single log line.
    EXPECT_FALSE(SqlitePreferenceStore::open(directory.path() / "missing-folder"));
    engine::Log::removeListener(handle);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot be opened"), std::string::npos) << errors[0];
}

TEST(SqlitePreferenceStore, AFailedCommitKeepsTheWritesPending) {
    TempDirectory directory;
    auto store = reopen(directory);
    store->setInt("a", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((directory.path() / SqlitePreferenceStore::kFileName).c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the
    // store's commit finds the file locked.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);  // another writer
    int handle = engine::Log::addListener([](const engine::LogMessage&) {});
    EXPECT_FALSE(store->commit());
    engine::Log::removeListener(handle);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The value is still readable after the failure, and the second commit writes it without a new
    // setInt.
    EXPECT_EQ(store->getInt("a"), 1);
    EXPECT_TRUE(store->commit());
    // Closes the first store, so the last check reads from the file.
    store.reset();
    EXPECT_EQ(reopen(directory)->getInt("a"), 1);
}

}  // namespace
