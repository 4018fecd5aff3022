/*
 * Fills a queue with tied and extreme priorities, drains it and checks the whole order, then
 * checks that taking from the empty queue throws.
 */
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/search/PriorityQueue.h"

namespace navigation {
namespace {

TEST(PriorityQueue, LowestFirstAndEqualPrioritiesInQueueOrder) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    PriorityQueue<double, std::string> queue;
    EXPECT_TRUE(queue.IsEmpty());
    // The suffixes give the order of queueing within one priority. Other entries are queued
    // between two-a and two-b, yet the two must leave next to each other, in that order.
    const std::pair<double, std::string> queued[] = {
        {2, "two-a"},  {1, "one-a"},    {kInf, "inf"}, {2, "two-b"},    {-0.0, "zero-a"},
        {kNaN, "nan"}, {0.0, "zero-b"}, {1, "one-b"},  {-kInf, "-inf"},
    };
    for (const auto& [priority, value] : queued) queue.Enqueue(priority, value);
    std::vector<std::string> order;
    while (!queue.IsEmpty()) order.push_back(queue.Dequeue());
    // NaN orders before every number, and both zeros are one priority.
    EXPECT_EQ(order,
              (std::vector<std::string>{"nan", "-inf", "zero-a", "zero-b", "one-a", "one-b", "two-a", "two-b", "inf"}));
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

}  // namespace
}  // namespace navigation
