#pragma once
// Files read and written whole.

#include "navigation/common/Outcome.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace navigation {

class WholeFile {
public:
    // Reads the whole file into bytes; fails, leaving bytes empty, when it cannot be opened or read.
    static Outcome Read(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);
    // Replaces the file with bytes. The bytes go to a temporary file beside it that is then renamed over it, so a
    // failed write leaves the old file as it was.
    static Outcome Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
};

}  // namespace navigation
