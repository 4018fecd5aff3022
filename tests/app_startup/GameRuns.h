#pragma once
// Runs of the game's executable and readings of the screenshots they write, shared by the start-up tests.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb_image.h>
#include <sys/wait.h>

namespace startupgl {

// Runs a shell command line; its exit status, or -1 when it did not exit normally.
inline int runShell(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the built game with the arguments, its output dropped.
inline int runGame(const std::string& arguments) {
    return runShell(std::string(CELLGATE_EXECUTABLE) + " " + arguments + " >/dev/null 2>&1");
}

// The colour at a point of a screenshot; all -1 when it does not read.
inline std::array<int, 3> pixel(const std::filesystem::path& shot, int x, int y) {
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    if (!pixels || x >= width || y >= height) {
        stbi_image_free(pixels);
        return {-1, -1, -1};
    }
    const unsigned char* p = pixels + (y * width + x) * 3;
    std::array<int, 3> colour{p[0], p[1], p[2]};
    stbi_image_free(pixels);
    return colour;
}

inline std::array<int, 2> size(const std::filesystem::path& shot) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info(shot.c_str(), &width, &height, &channels)) return {-1, -1};
    return {width, height};
}

inline bool near(std::array<int, 3> a, std::array<int, 3> b) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 6) return false;
    return true;
}

// A point on the first flag of the language panel, clear of its label, and the flag's colour there.
constexpr int kFlagX = 160, kFlagY = 330;
constexpr std::array<int, 3> kFlagColour{64, 77, 97};

}  // namespace startupgl
