// The installed store is committed by the frame loop: a frame's writes are on disk once the frame ends.

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"

namespace {

using engine::testing::TempDirectory;
using namespace engine::prefs;

// Opens a second store on the folder while the first is still installed, so it sees what has been
// committed and not what is pending. -1 means the key is absent, -2 that the store did not open.
std::int32_t readBack(const TempDirectory& dir, const char* key) {
    auto reopened = SqlitePreferenceStore::open(dir.path());
    return reopened ? reopened->getInt(key, -1) : -2;
}

// Writes 1 in the first frame and 2 in the second, so the value read back tells which frame
// reached the disk.
struct Writer : engine::Behaviour {
    void update() override { Preferences::store().setInt("Frames", ++frames); }
    int frames = 0;
};

TEST(Preferences, WritesOfAFrameAreCommittedAtItsEndAndAtPause) {
    TempDirectory dir;
    engine::testing::Harness h;
    Preferences::install(h.runtime(), SqlitePreferenceStore::open(dir.path()));
    h.createObject("w").addComponent<Writer>();
    h.step();
    EXPECT_EQ(readBack(dir, "Frames"), 1);
    h.step();
    EXPECT_EQ(readBack(dir, "Frames"), 2);

    // Written outside a step and followed by no further frame, so the pause alone has to commit
    // it.
    Preferences::store().setInt("Paused", 1);
    h.runtime().setPaused(true);
    EXPECT_EQ(readBack(dir, "Paused"), 1);
    // Puts a memory store in place of the one on dir, whose folder is deleted when the test ends.
    Preferences::install(h.runtime(), std::make_unique<MemoryPreferenceStore>());
}

}  // namespace
