/*
 * Works out the data directory anew on each call, from the set path or else the environment, and
 * replaces files through a temporary sibling. Nothing here creates directories, so the target's
 * must exist.
 */
#include "engine/platform/DataDirectory.h"

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>

namespace engine {

namespace {

std::filesystem::path& chosen() {
    static std::filesystem::path directory;
    return directory;
}

}  // namespace

std::filesystem::path DataDirectory::path() {
    if (!chosen().empty()) return chosen();
    // An empty variable counts as unset, here and for HOME; without HOME the path is relative to
    // the working directory.
    if (const char* variable = std::getenv("CELLGATE_DATA_DIR"); variable && *variable) return variable;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "cellgate";
}

void DataDirectory::setPath(std::filesystem::path directory) { chosen() = std::move(directory); }

Result<> DataDirectory::replaceFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path temporary = file;
    // Appending to the full name keeps both files in one directory, so the rename need not cross
    // file systems.
    temporary += ".tmp";
    std::error_code ignored;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return Result<>::failure("cannot create " + temporary.string());
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes the buffer, so a write error such as a full disk may only show in the
        // check after it.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, ignored);
            return Result<>::failure("cannot write " + temporary.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, ignored);
        return Result<>::failure("cannot replace " + file.string() + ": " + error.message());
    }
    return Result<>::success();
}

}  // namespace engine
