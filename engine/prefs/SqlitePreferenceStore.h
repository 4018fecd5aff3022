#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "engine/prefs/MemoryPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs {

// The preference store of the game: one SQLite file in write-ahead-log mode. Values are held in memory; commit()
// writes the changes since the last commit in one transaction, so a commit survives the process being killed and
// a kill between commits loses only the writes of that frame.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* kFileName = "preferences.sqlite";

    // Opens or creates kFileName in `dataDirectory` and reads every stored value. Null, after logging the reason,
    // when the file cannot be opened or is not a preference store.
    static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& dataDirectory);

    // Commits what is still pending.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    // Logs the reason when it fails.
    bool commit() override;

private:
    struct CloseDatabase {
        void operator()(sqlite3* database) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    explicit SqlitePreferenceStore(sqlite3* database) : database_(database) {}
    bool prepare();
    bool load();
    bool writePending();
    bool writeKey(const std::string& key);
    bool execute(const char* sql);
    void logFailure(std::string_view what) const;

    std::unique_ptr<sqlite3, CloseDatabase> database_;
    Statement upsert_, erase_, eraseAll_;
    MemoryPreferenceStore values_;
    std::set<std::string, std::less<>> changedKeys_;
    bool erasedAll_ = false;
};

}  // namespace engine::prefs
