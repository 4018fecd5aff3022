#pragma once
// A fresh folder of its own under the system's temporary folder, removed with everything in it when the object goes.
// Tests write their files there: other checkouts on the same machine run the same tests at the same time, and a
// fixed name would let one run overwrite or remove another's files.

#include <filesystem>

namespace engine::testing {

class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
