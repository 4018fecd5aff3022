// The game executable: builds the runtime, opens the window (unless headless), loads the start-up scene and
// runs frames at the target rate until the player quits, a signal arrives, or the --frames count is reached.
// With --bake-navigation it bakes a scene's navigation map instead, without a window, and quits.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/CommandLine.h"
#include "app/ContentLocator.h"
#include "app/DataFolder.h"
#include "app/Desktop.h"
#include "editor/EditorTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/GameAccount.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/ui/UiTypes.h"
#include "frontend/FrontendTypes.h"
#include "frontend/backend/ErrorReport.h"
#include "level/LevelTypes.h"
#include "navigation/scene/BakeNavigationCommand.h"
#include "navigation/scene/NavigationTypes.h"
#include "netclient/scene/SceneBindingTypes.h"
#include "play/PlayTypes.h"

namespace {

// Written by the signal handler and read by the frame loop; atomic because a signal can interrupt
// the program at any point.
std::atomic<bool> stopRequested{false};

// Does no more than set the flag, since little else is allowed inside a signal handler. The frame
// loop turns it into a normal quit.
void onSignal(int) { stopRequested = true; }

constexpr const char* kStartupScene = "Startup";
constexpr int kDefaultFrameRate = 60;
// The game account the desktop signs in as; signed out while it is unset.
constexpr const char* kGameAccountVariable = "CELLGATE_GAME_ACCOUNT";

// The frame rate the game asked for, or the default while it leaves it to the platform.
double frameRate(engine::Runtime& runtime) {
    // Zero and negative rates count as no request: -1 gives 60, 30 stays 30. The result is thus
    // above zero, which the frame loop needs to divide by it.
    int asked = runtime.system<engine::RenderSystem>().targetFrameRate();
    return asked > 0 ? asked : kDefaultFrameRate;
}

// An unset variable comes out as an empty string, because a std::string must not be built from
// null. The folder lookups treat empty as not given.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

// Exits with 2 for a bad command line, 1 when starting, baking or writing the screenshot fails,
// and 0 otherwise.
int main(int argc, char** argv) {
    auto line = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line) {
        std::fprintf(stderr, "cellgate: %s\n%s", line.error().c_str(), app::usage().c_str());
        return 2;
    }
    // Reached only when the whole line parsed, so --help beside an unknown argument still ends
    // with the error and status 2.
    if (line->help) {
        std::printf("%s", app::usage().c_str());
        return 0;
    }
    // Installed before the slow start-up work, so a signal that arrives while loading is
    // remembered and ends the loop before its first step.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    // A bake gets no default folder, so it opens a preference store only when --data-dir names
    // one. The default can itself be empty, and then no store is installed either.
    if (line->dataDir.empty() && !line->bakeNavigation)
        line->dataDir = app::DataFolder::standard(environment("XDG_DATA_HOME"), environment("HOME")).string();
    // Settled before the window opens, so a missing content folder ends the program without one
    // appearing.
    auto content = app::ContentLocator::find(app::ContentLocator::candidates(
        line->contentDir, environment("CELLGATE_CONTENT"), app::ContentLocator::runningExecutable()));
    if (!content) {
        std::fprintf(stderr, "cellgate: %s\n", content.error().c_str());
        return 1;
    }
    engine::resources::Resources::setRoot(content.value());

    // Declared before desktop, and so destroyed after it: the desktop holds references into the
    // runtime.
    engine::Runtime runtime;
    std::unique_ptr<app::Desktop> desktop;
    // A headless run and a bake leave desktop null, which the frame loop tests for.
    if (!line->headless && !line->bakeNavigation) {
        auto opened = app::Desktop::open(runtime, !line->screenshot.empty());
        if (!opened) {
            std::fprintf(stderr, "cellgate: %s (--headless runs without a window)\n", opened.error().c_str());
            return 1;
        }
        desktop = std::move(opened).value();
    }
    if (!line->dataDir.empty()) {
        std::error_code ec;
        // With an error_code a failure here does not throw; whether the folder is usable is
        // decided by opening the store.
        std::filesystem::create_directories(line->dataDir, ec);
        auto store = engine::prefs::SqlitePreferenceStore::open(line->dataDir);
        if (!store) {
            std::fprintf(stderr, "cellgate: cannot open the preference store in %s\n", line->dataDir.c_str());
            return 1;
        }
        engine::prefs::Preferences::install(runtime, std::move(store));
        engine::DataDirectory::setPath(line->dataDir);
    }
    // The scene loader and the component types are all registered before the first scene is used,
    // by the bake or by loadScene below. A new module's types belong in this list.
    engine::resources::SceneLoader::install(runtime.scenes());
    engine::registerRenderTypes();
    engine::registerPhysicsTypes();
    engine::registerUiTypes();
    engine::registerAudioTypes();
    engine::registerAnimTypes();
    engine::registerInputTypes();
    level::registerComponentTypes();
    editor::registerComponentTypes();
    play::registerComponentTypes();
    frontend::registerComponentTypes();
    navigation::registerComponentTypes();
    netclient::registerSceneBindingTypes();
    // Comes after the registrations because it works on a scene, and returns before the start-up
    // scene is loaded or a frame is run.
    if (line->bakeNavigation) {
        engine::Result<> baked =
            navigation::BakeNavigationCommand::Run(runtime, line->bakeNavigation->scene, line->bakeNavigation->out);
        if (!baked.ok()) std::fprintf(stderr, "cellgate: %s\n", baked.error().c_str());
        return baked.ok() ? 0 : 1;
    }
    frontend::ErrorReport::load(line->dataDir);
    // Reads the variable directly instead of through environment(), so that unset leaves the
    // account unconfigured; a variable set to nothing is still passed on.
    if (const char* account = std::getenv(kGameAccountVariable)) engine::GameAccount::configure(account);
    frontend::ErrorReport::setApplicationVersion(engine::resources::Resources::loadText("VersionGame").value_or(""));
    runtime.scenes().loadScene(kStartupScene);
    engine::Log::info(std::string("cellgate started in scene ") + runtime.activeScene().name());

    using Clock = std::chrono::steady_clock;
    // Taken after loading, so the first step gets a time close to zero instead of the whole
    // loading time.
    auto last = Clock::now();
    long frame = 0;
    while (!runtime.quitRequested()) {
        // A signal, a closed window and a reached frame count all become runtime.quit(), and the
        // check below them leaves before another step. A quit asked for inside the step is caught
        // by the loop's condition.
        if (stopRequested) runtime.quit();
        if (desktop && !desktop->pumpEvents()) runtime.quit();
        // frame counts finished steps: with --frames 3 the steps run at 0, 1 and 2, and the round
        // that starts at 3 quits. --frames 0 quits before the first step.
        if (line->frames && frame >= *line->frames) runtime.quit();
        if (runtime.quitRequested()) break;
        auto now = Clock::now();
        // The step is given the time since the previous step began, which includes that step's own
        // work and the sleep after it.
        runtime.step(std::chrono::duration<float>(now - last).count());
        last = now;
        ++frame;
        // frame is already counted up, so --frames 3 writes the picture right after the third
        // step, before the next round quits. The parser guarantees both a count and a window here,
        // so neither is tested.
        if (!line->screenshot.empty() && frame == *line->frames) {
            if (!desktop->writeScreenshot(line->screenshot)) {
                std::fprintf(stderr, "cellgate: cannot write the screenshot %s\n", line->screenshot.c_str());
                return 1;
            }
            engine::Log::info("cellgate wrote frame " + std::to_string(frame) + " to " + line->screenshot);
        }
        // Asked anew each frame, so the game can change its rate while running.
        const auto framePeriod = std::chrono::duration<double>(1.0 / frameRate(runtime));
        // Measured from the start of the frame, so the step's own time is part of the period: at
        // 60 frames a second a 10 ms step sleeps about 6.7 ms. After a step longer than the period
        // it returns at once, and the lost time is not made up.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(framePeriod));
    }
    engine::Log::info("cellgate stopped after " + std::to_string(frame) + " frames");
    return 0;
}
