/*
 * Keeps all values in an in-memory store that answers the reads, and uses SQLite only to fill it
 * at open and to save changes at commit. Writes and deletes change memory at once and record just
 * the key; commit looks up what each recorded key holds by then and upserts or deletes its row,
 * inside one transaction. The pending state is cleared only after COMMIT succeeds, so a failed
 * commit can be repeated whole.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <cmath>
#include <limits>
#include <utility>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine::prefs {
namespace {

// The stored type of a key; a key keeps the type it was written with.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

}  // namespace

// The database member is declared before the statements and so is destroyed after them;
// sqlite3_close refuses to close a connection that still has unfinalized statements.
void SqlitePreferenceStore::CloseDatabase::operator()(sqlite3* database) const { sqlite3_close(database); }

void SqlitePreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const std::filesystem::path& dataDirectory) {
    std::string file = (dataDirectory / kFileName).string();
    sqlite3* database = nullptr;
    int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes ownership before the result is checked, because SQLite usually hands back a handle
    // even when opening fails, and that handle must still be closed.
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(database));
    if (opened != SQLITE_OK) {
        Log::error("Preference store " + file + " cannot be opened: " + sqlite3_errstr(opened));
        return nullptr;
    }
    // NORMAL synchronisation: in WAL mode a commit is safe from a crash or kill of the process without an fsync
    // per frame.
    bool ready = store->execute("PRAGMA journal_mode=WAL") && store->execute("PRAGMA synchronous=NORMAL") &&
                 store->execute(
                     "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                     "kind INTEGER NOT NULL, value)") &&
                 store->prepare() && store->load();
    if (!ready) {
        Log::error("Preference store " + file + " is not usable");
        return nullptr;
    }
    return store;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Without prepared statements the open never got far enough to have anything to write.
    if (upsert_) commit();
}

bool SqlitePreferenceStore::execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    logFailure(std::string(sql) + ": " + (message ? message : "unknown error"));
    // SQLite allocates the message, so it is freed here; freeing null does nothing.
    sqlite3_free(message);
    return false;
}

void SqlitePreferenceStore::logFailure(std::string_view what) const {
    Log::error("Preference store: " + std::string(what));
}

bool SqlitePreferenceStore::prepare() {
    auto make = [&](const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(database_.get(), sql, -1, &raw, nullptr) != SQLITE_OK) {
            logFailure(std::string(sql) + ": " + sqlite3_errmsg(database_.get()));
            return false;
        }
        statement.reset(raw);
        return true;
    };
    // The parameter numbers must match the bind calls in writeKey.
    return make("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", upsert_) &&
           make("DELETE FROM prefs WHERE key = ?1", erase_) && make("DELETE FROM prefs", eraseAll_);
}

bool SqlitePreferenceStore::load() {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(database_.get(), "SELECT key, kind, value FROM prefs", -1, &raw, nullptr) != SQLITE_OK) {
        logFailure(sqlite3_errmsg(database_.get()));
        return false;
    }
    Statement select(raw);
    int step;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto text = [&](int column) {
            // The blob is fetched before its size, the order SQLite asks for. A zero-length blob
            // comes back as null, which gives an empty string.
            const void* bytes = sqlite3_column_blob(select.get(), column);
            int size = sqlite3_column_bytes(select.get(), column);
            return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string();
        };
        std::string key = text(0);
        // Read before any value is fetched from column 2, since a converting fetch leaves the
        // reported type undefined.
        int valueType = sqlite3_column_type(select.get(), 2);
        // The kind numbers live in existing files, so changing one would make old rows load as
        // another type or not at all.
        switch (sqlite3_column_int(select.get(), 1)) {
        case kInt: {
            sqlite3_int64 value = sqlite3_column_int64(select.get(), 2);
            // A number outside 32 bits, such as 3000000000, is skipped rather than truncated; the
            // key then reads as absent.
            if (valueType == SQLITE_INTEGER && std::in_range<std::int32_t>(value))
                values_.put(key, static_cast<std::int32_t>(value));
            break;
        }
        case kFloat:
            // SQLite keeps NaN as NULL.
            if (valueType == SQLITE_FLOAT)
                values_.put(key, static_cast<float>(sqlite3_column_double(select.get(), 2)));
            else if (valueType == SQLITE_NULL)
                values_.put(key, std::numeric_limits<float>::quiet_NaN());
            break;
        case kString:
            if (valueType == SQLITE_BLOB || valueType == SQLITE_TEXT) values_.put(key, text(2));
            break;
        default: break;  // a row of no kind we write is left alone
        }
    }
    // The loop also ends on an error, and a partly read store must not pass for a complete one.
    if (step != SQLITE_DONE) {
        logFailure(sqlite3_errmsg(database_.get()));
        return false;
    }
    return true;
}

std::int32_t SqlitePreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    return values_.getInt(key, defaultValue);
}

float SqlitePreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    return values_.getFloat(key, defaultValue);
}

std::string SqlitePreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    return values_.getString(key, defaultValue);
}

void SqlitePreferenceStore::setInt(std::string_view key, std::int32_t value) {
    values_.setInt(key, value);
    changedKeys_.emplace(key);
}

void SqlitePreferenceStore::setFloat(std::string_view key, float value) {
    values_.setFloat(key, value);
    changedKeys_.emplace(key);
}

void SqlitePreferenceStore::setString(std::string_view key, std::string_view value) {
    values_.setString(key, value);
    changedKeys_.emplace(key);
}

bool SqlitePreferenceStore::hasKey(std::string_view key) const { return values_.hasKey(key); }

void SqlitePreferenceStore::deleteKey(std::string_view key) {
    values_.deleteKey(key);
    // The key is recorded although its value is gone: that absence is what makes writeKey delete
    // the row.
    changedKeys_.emplace(key);
}

void SqlitePreferenceStore::deleteAll() {
    values_.deleteAll();
    // Earlier changes are covered by the full erase. Keys written afterwards are recorded anew:
    // set a, deleteAll, set b leaves only b pending, behind the erase.
    changedKeys_.clear();
    erasedAll_ = true;
}

bool SqlitePreferenceStore::commit() {
    if (!erasedAll_ && changedKeys_.empty()) return true;
    // Takes the write lock up front, so another writer's lock shows here, before any row is
    // touched.
    if (!execute("BEGIN IMMEDIATE")) return false;
    if (!writePending()) {
        execute("ROLLBACK");
        return false;
    }
    if (!execute("COMMIT")) {
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
        execute("ROLLBACK");
        return false;
    }
    changedKeys_.clear();
    erasedAll_ = false;
    return true;
}

bool SqlitePreferenceStore::writePending() {
    // The erase must come before the keys, or it would remove the rows just written.
    if (erasedAll_) {
        sqlite3_reset(eraseAll_.get());
        if (sqlite3_step(eraseAll_.get()) != SQLITE_DONE) {
            logFailure(sqlite3_errmsg(database_.get()));
            return false;
        }
    }
    for (const std::string& key : changedKeys_)
        if (!writeKey(key)) return false;
    return true;
}

bool SqlitePreferenceStore::writeKey(const std::string& key) {
    // Only the final state counts: setting a key to 1, then 2, writes one row with 2, and setting
    // then deleting it runs just the delete.
    const MemoryPreferenceStore::Value* value = values_.find(key);
    sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
    // A statement must be reset before it can be bound again.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the key, and the text below,
    // must stay unchanged until the step is done.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
        if (const auto* number = std::get_if<std::int32_t>(value)) {
            sqlite3_bind_int(statement, 2, kInt);
            sqlite3_bind_int(statement, 3, *number);
        } else if (const auto* real = std::get_if<float>(value)) {
            sqlite3_bind_int(statement, 2, kFloat);
            // Widening to double is exact, and the value column has no declared type, so 1.0 stays
            // a REAL and passes the type check in load.
            sqlite3_bind_double(statement, 3, *real);
        } else {
            const auto& text = std::get<std::string>(*value);
            sqlite3_bind_int(statement, 2, kString);
            // As a blob, so the bytes come back exactly as written.
            sqlite3_bind_blob(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }
    int stepped = sqlite3_step(statement);
    // Ends the statement's run whether it succeeded or not, so it does not stay active into the
    // COMMIT or ROLLBACK.
    sqlite3_reset(statement);
    if (stepped == SQLITE_DONE) return true;
    logFailure(sqlite3_errmsg(database_.get()));
    return false;
}

}  // namespace engine::prefs
