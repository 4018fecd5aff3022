/*
 * Checks a ring of fixed size that overwrites its oldest entry. Each entry carries its push value
 * as Time, which shows the slot an index reaches.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "netclient/frames/FrameArchive.h"

namespace netclient::testing {
namespace {

EntityFrameArchive at(float x) { return {{x, 0, 0}, {}, {}, x}; }

TEST(FrameArchive, IndexZeroIsTheNewestOneTheOldest) {
    FrameArchive archive(3);
    // D overwrites A, leaving the slots D B C. Indexes run forward from the newest slot, so 1 is
    // the oldest entry and 2 the one after it.
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) archive.Push(at(x));  // A B C D
    EXPECT_EQ(archive.Size(), 3);
    EXPECT_EQ(archive[0].Time, 4);
    EXPECT_EQ(archive[1].Time, 2);
    EXPECT_EQ(archive[2].Time, 3);
    EXPECT_EQ(archive[3].Time, 4);  // indexes wrap
}

TEST(FrameArchive, SizesOfZeroOrLessAreRefused) {
    for (int size : {0, -1}) {
        SCOPED_TRACE(size);
        EXPECT_THROW(FrameArchive{size}, std::out_of_range);
        FrameArchive archive(2);
        archive.Push(at(5));
        EXPECT_THROW(archive.SetSize(size), std::out_of_range);
        // A refused resize must leave the stored entries in place.
        EXPECT_EQ(archive[0].Time, 5);
    }
    try {
        FrameArchive archive(0);
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "maxSize: Size of the buffer must be greater than zero.");
    }
}

TEST(FrameArchive, ResizingStartsEmpty) {
    FrameArchive archive(2);
    archive.Push(at(5));
    archive.SetSize(4);
    EXPECT_EQ(archive.Size(), 4);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(archive[i].Time, 0);
    archive.Push(at(6));
    EXPECT_EQ(archive[0].Time, 6);
}

}  // namespace
}  // namespace netclient::testing
