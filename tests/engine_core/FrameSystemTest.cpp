// The modules' frame systems in the frame loop: their order, systems created while a phase runs, and what a
// throwing system leaves to the others.

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FrameSystem.h"
#include "engine/testing/Harness.h"

namespace {

using engine::FrameSystem;
using engine::LogKind;
using engine::Runtime;
using engine::testing::Harness;

// What the systems did, in order: "<name> <phase>".
std::vector<std::string> journal;

// A system that notes each frame start, end and pause under its name; Order places it among the others.
template <char Name, int Order>
struct Noting : FrameSystem {
    int order() const override { return Order; }
    void frameStart(Runtime&) override { note("start"); }
    void frameEnd(Runtime&) override { note("end"); }
    void applicationPause(Runtime&, bool) override { note("pause"); }
    static void note(const char* phase) { journal.push_back(std::string(1, Name) + " " + phase); }
};

using Early = Noting<'E', -1>;
using Middle = Noting<'M', 0>;
using Late = Noting<'L', 1>;

// At its first frame start, creates a system ahead of itself and one behind it.
struct Spawning : FrameSystem {
    void frameStart(Runtime& runtime) override {
        journal.push_back("S start");
        if (spawned) return;
        spawned = true;
        runtime.system<Early>();
        runtime.system<Late>();
    }
    void frameEnd(Runtime&) override { journal.push_back("S end"); }
    bool spawned = false;
};

// Throws at each frame start, and pauses the application from inside that phase first.
struct Pausing : FrameSystem {
    int order() const override { return -5; }
    void frameStart(Runtime& runtime) override {
        journal.push_back("P start");
        runtime.setPaused(true);
        throw std::runtime_error("the pausing system failed");
    }
};

class FrameSystems : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Harness h;
};

TEST_F(FrameSystems, ASystemCreatedDuringAPhaseFirstRunsInTheNextOneAndNoneRunsTwice) {
    h.runtime().system<Spawning>();
    h.runtime().system<Middle>();
    h.step();
    // Early lands ahead of the running system and Late behind it; neither runs in the frame start that made them.
    EXPECT_EQ(journal, (std::vector<std::string>{"S start", "M start", "E end", "S end", "M end", "L end"}));
    journal.clear();
    h.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"E start", "S start", "M start", "L start", "E end", "S end", "M end",
                                                 "L end"}));
}

TEST_F(FrameSystems, AThrowingSystemIsLoggedAndAPhaseStartedInsideItReachesEverySystemOnce) {
    h.runtime().system<Middle>();
    h.runtime().system<Pausing>();
    h.runtime().system<Late>();
    h.step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"P start", "M pause", "L pause", "M start", "L start", "M end", "L end"}));
    EXPECT_TRUE(h.logged(LogKind::Exception, "the pausing system failed"));
}

}  // namespace
