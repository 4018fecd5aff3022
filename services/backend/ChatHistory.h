#pragma once
// The chat history that /ShatDowenload hands to a connecting chat window: the newest lines, oldest first.

#include <cstddef>
#include <string>

#include "services/backend/FormFields.h"
#include "services/backend/Reply.h"

namespace backend {

class Database;

class ChatHistory {
public:
    static constexpr std::size_t kKeptLines = 100;

    explicit ChatHistory(Database& db) : db_(db) {}

    Reply download(const FormFields& form);
    // Keeps one line; false (nothing kept) when either text is no valid UTF-8.
    bool append(const std::string& sender, const std::string& text);

private:
    Database& db_;
};

}  // namespace backend
