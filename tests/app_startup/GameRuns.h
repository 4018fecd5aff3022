#pragma once
// Runs of the game's executable and readings of the screenshots they write, shared by the start-up tests.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <stb_image.h>
#include <sys/wait.h>

namespace startupgl {

// Runs a shell command line; its exit status, or -1 when it did not exit normally.
inline int runShell(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The environment entry a started game runs with: the sanitizer options of this run without the leak check.
// LeakSanitizer's stop-the-world tracer now and then crashes at the game's exit while its threads wind down ("Tracer
// caught signal 11"), failing a run for no fault of the game; the unit suites check for leaks.
inline std::string gameSanitizerOptions() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return std::string("ASAN_OPTIONS=") + (options && *options ? std::string(options) + ":" : "") + "detect_leaks=0";
}

// Runs the built game with the arguments, its output dropped.
inline int runGame(const std::string& arguments) {
    return runShell(gameSanitizerOptions() + " " + CELLGATE_EXECUTABLE + " " + arguments + " >/dev/null 2>&1");
}

// The game's content under root, with the address of a back end on a loopback port in place of the shipped one.
inline std::filesystem::path contentWithBackend(const std::filesystem::path& root, int port) {
    std::filesystem::path content = root / "content";
    std::filesystem::create_directories(content);
    for (const auto& entry : std::filesystem::directory_iterator(CELLGATE_SOURCE_DIR "/content"))
        if (entry.path().filename() != "Url.txt")
            std::filesystem::create_symlink(entry.path(), content / entry.path().filename());
    std::ofstream(content / "Url.txt") << "http://127.0.0.1:" << port;
    return content;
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

// A rectangle of a screenshot: [x0, x1) x [y0, y1).
struct Band {
    int x0, y0, x1, y1;
};

// How many pixels of the band differ between two screenshots of one size; -1 when they do not read.
inline int differingPixels(const std::filesystem::path& a, const std::filesystem::path& b, Band band) {
    int wa = 0, ha = 0, wb = 0, hb = 0, channels = 0;
    unsigned char* pa = stbi_load(a.c_str(), &wa, &ha, &channels, 3);
    unsigned char* pb = stbi_load(b.c_str(), &wb, &hb, &channels, 3);
    int differing = -1;
    if (pa && pb && wa == wb && ha == hb && band.x1 <= wa && band.y1 <= ha) {
        differing = 0;
        for (int y = band.y0; y < band.y1; ++y)
            for (int x = band.x0; x < band.x1; ++x) {
                const unsigned char* p = pa + (y * wa + x) * 3;
                const unsigned char* q = pb + (y * wa + x) * 3;
                if (!near({p[0], p[1], p[2]}, {q[0], q[1], q[2]})) ++differing;
            }
    }
    stbi_image_free(pa);
    stbi_image_free(pb);
    return differing;
}

// The menu's header on its 853 x 480 screen, and a point of it between the title and the tabs.
constexpr Band kMenuHeaderBand{0, 0, 853, 70};
constexpr int kMenuPlainX = 290, kMenuPlainY = 35;

// A point on the first flag of the language panel, clear of its label, and the flag's colour there.
constexpr int kFlagX = 160, kFlagY = 330;
constexpr std::array<int, 3> kFlagColour{64, 77, 97};

}  // namespace startupgl
