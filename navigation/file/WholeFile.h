#pragma once
// Files read and written whole.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/core/Result.h"

namespace navigation {

class WholeFile {
public:
    // Reads the whole file into bytes; fails, leaving bytes empty, when it cannot be opened or read.
    static engine::Result<> Read(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);
    // Replaces the file with bytes. The bytes go to a temporary file beside it that is then renamed over it, so a
    // failed write leaves the old file as it was.
    static engine::Result<> Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
};

}  // namespace navigation
