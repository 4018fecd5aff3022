#pragma once
// A resource root of files written by the test, in a fresh temporary folder; the previous root comes back (and the
// folder goes) at the end of the test.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "engine/testing/ContentRoot.h"

class TempContent {
public:
    TempContent() : path_(freshFolder()), root_(path_) {}
    ~TempContent() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    // Writes a file at a path below the root ("PropsInfo/_Sector.json"), folders included.
    void write(const std::string& relative, std::string_view text) const {
        std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    const std::filesystem::path& path() const { return path_; }

private:
    static std::filesystem::path freshFolder() {
        std::random_device random;
        std::filesystem::path made = std::filesystem::temp_directory_path() /
                                     ("cellgate-content-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(made);
        return made;
    }

    std::filesystem::path path_;
    engine::testing::ContentRoot root_;
};
