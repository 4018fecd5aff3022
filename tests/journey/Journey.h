#pragma once
// The journey's world: the real game, the reference back end and the room server as programs of their own on a
// virtual display, a fresh data folder, and the game's content calling the back end. The test drives the game
// only through its window (GameWindow) and checks what the window shows at each step; a step that does not see
// what it waits for fails naming the step and what it waited for, and leaves the window's picture beside the
// build (tests/journey/<step>.png) for a person to look at.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/testing/TempDirectory.h"
#include "tests/journey/ChildProcess.h"
#include "tests/journey/GameWindow.h"
#include "tests/journey/Picture.h"

namespace journey {

// A point of the window and the colour a person sees there when the awaited panel is shown; a wider tolerance
// for half-transparent panels, whose colour takes some of the world behind them.
struct Probe {
    int x, y;
    Colour colour;
    int tolerance = 12;
};

class Journey : public ::testing::Test {
protected:
    engine::testing::TempDirectory temp;
    std::filesystem::path data, content;
    std::unique_ptr<ChildProcess> backend, roomServer, game;
    int backendPort = 0;
    std::unique_ptr<GameWindow> window;
    std::string step;  // the step running now, named in every failure

    // Starts the back end and the room server, and prepares the content and the data folder.
    void SetUp() override;
    void TearDown() override;

    // Starts the game and waits for its window.
    void startGame();
    // Waits until the window shows every probe's colour; fails naming the step and `what` when it does not
    // within `seconds`.
    void expectShown(const std::string& what, const std::vector<Probe>& probes, double seconds = 30.0);
    // Waits until the share of the band that differs from `before` exceeds `share`; fails naming `what`.
    void expectChanged(const std::string& what, const Picture& before, Band band, double share, double seconds = 15.0);
    // Polls the condition every 50 ms until it holds, `seconds` pass or the game ends; whether it held.
    bool eventually(const std::function<bool()>& condition, double seconds);
    // What the window shows now.
    Picture look();
    // The texts the game stored under keys that start with `prefix`, by key.
    std::vector<std::pair<std::string, std::string>> stored(const std::string& prefix) const;
    // The reply of the back end to a form posted as a client would (values without single quotes); empty when it
    // cannot be reached.
    std::string postToBackend(const std::string& path,
                              const std::vector<std::pair<std::string, std::string>>& fields) const;
    // The rows of a query against the back end's database, each row's columns joined by tabs.
    std::vector<std::string> backendRows(const std::string& query) const;

    // Polls the window's picture until the condition holds or the time is up; false, with the last picture kept
    // beside the build, when it did not.
    bool waitFor(const std::function<bool(const Picture&)>& condition, double seconds);

private:
    void keepLastPicture();
    Picture last_;
};

}  // namespace journey
