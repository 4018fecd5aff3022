/*
 * Checks that LimitedQueue drops its oldest entry once the limit is exceeded, and that a limit of
 * zero keeps nothing.
 */
#include <string>

#include <gtest/gtest.h>

#include "netclient/common/LimitedQueue.h"

namespace netclient {
namespace {

TEST(LimitedQueue, DropsTheOldestBeyondTheLimit) {
    LimitedQueue<int> queue(2);
    queue.Enqueue(1);
    queue.Enqueue(2);
    queue.Enqueue(3);
    EXPECT_EQ(queue.GetAll(), (std::vector<int>{2, 3}));
    // The 3 pushed out 1, so 2 is the oldest now and leaves first.
    EXPECT_EQ(queue.Dequeue(), 2);
    EXPECT_EQ(queue.GetAll(), (std::vector<int>{3}));
    queue.Clear();
    EXPECT_TRUE(queue.GetAll().empty());
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

TEST(LimitedQueue, LimitZeroKeepsNothing) {
    LimitedQueue<std::string> queue(0);
    queue.Enqueue("a");
    EXPECT_TRUE(queue.GetAll().empty());
}

}  // namespace
}  // namespace netclient
