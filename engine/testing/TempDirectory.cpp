/*
 * Makes a randomly named folder on construction and deletes it with its contents on destruction.
 */
#include "engine/testing/TempDirectory.h"

#include <random>
#include <string>
#include <system_error>

namespace engine::testing {

TempDirectory::TempDirectory() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("cellgate-test-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempDirectory::~TempDirectory() {
    // With an error code remove_all reports a failed delete instead of throwing, which would end
    // the program here.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::testing
