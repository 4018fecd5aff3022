/*
 * Reads a file into memory and replaces one through a temporary file. Failures come back as a
 * result naming the path. Replace depends on its order: write the temporary, close it, then rename
 * it over the target.
 */
#include "navigation/file/WholeFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace navigation {

engine::Result<> WholeFile::Read(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return engine::Result<>::failure("cannot open " + path.string());
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
        bytes.clear();
        return engine::Result<>::failure("cannot read " + path.string());
    }
    return engine::Result<>::success();
}

engine::Result<> WholeFile::Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::path temporary = path;
    // This appends to the file name, so map.bin gives map.bin.tmp in the same directory.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return engine::Result<>::failure("cannot create " + temporary.string());
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a late write error shows in the state tested
        // next, before the rename.
        out.close();
        if (!out) {
            std::error_code ignored;
            // The error_code overload does not throw, so the write failure is what the caller
            // gets.
            std::filesystem::remove(temporary, ignored);
            return engine::Result<>::failure("cannot write " + temporary.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return engine::Result<>::failure("cannot replace " + path.string() + ": " + error.message());
    }
    return engine::Result<>::success();
}

}  // namespace navigation
