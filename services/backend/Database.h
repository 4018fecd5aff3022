#pragma once
// One SQLite connection. Every value reaches SQL through bound parameters; statements are prepared once per call.

#include <cstdint>
#include <string>
#include <string_view>

#include "services/backend/Statement.h"

struct sqlite3;

namespace backend {

class Database {
public:
    // Opens or creates the file (":memory:" for a private in-memory database). Throws std::runtime_error when
    // it cannot be opened.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs SQL without parameters (schema, transaction control). Throws std::runtime_error on failure.
    void exec(const char* sql);
    // Throws std::runtime_error when the SQL does not compile.
    Statement prepare(std::string_view sql);
    std::int64_t lastInsertId() const;

private:
    sqlite3* db_ = nullptr;
};

// Runs its statements as one unit: rolled back unless commit() is reached, so a refused request changes nothing.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (committed_) return;
        try {
            db_.exec("ROLLBACK");
        } catch (...) {
            // A failed statement may already have ended the transaction; nothing is left to undo.
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() {
        db_.exec("COMMIT");
        committed_ = true;
    }

private:
    Database& db_;
    bool committed_ = false;
};

}  // namespace backend
