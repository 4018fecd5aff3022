/*
 * Checks a bounded dictionary that drops its oldest key when a new one no longer fits, ignores an
 * add for a key it already holds, and gives a default value for a key it lacks.
 */
#include <string>

#include <gtest/gtest.h>

#include "navigation/request/LimitedDictionary.h"

namespace navigation {
namespace {

TEST(LimitedDictionary, HoldsLimitPlusOneEntriesAndForgetsTheOldestFirst) {
    LimitedDictionary<int, std::string> entries(2);
    for (int key : {1, 2, 3}) entries.Add(key, 'v' + std::to_string(key));
    EXPECT_EQ(entries.Count(), 3u);
    // Limit 2 leaves room for three keys, so this fourth one pushes out key 1 and the count stays
    // at 3.
    entries.Add(4, "v4");
    EXPECT_EQ(entries.Count(), 3u);
    EXPECT_EQ(entries.GetValue(1), "") << "the oldest key goes first";
    for (int key : {2, 3, 4}) EXPECT_EQ(entries.GetValue(key), 'v' + std::to_string(key));
    entries.Add(5, "v5");
    EXPECT_EQ(entries.GetValue(2), "");
    EXPECT_EQ(entries.GetValue(5), "v5");
}

TEST(LimitedDictionary, AddingAPresentKeyKeepsTheStoredValueAndItsAge) {
    LimitedDictionary<int, std::string> entries(1);
    entries.Add(1, "first");
    entries.Add(2, "second");
    entries.Add(1, "again");
    EXPECT_EQ(entries.GetValue(1), "first");
    // Limit 1 holds two keys. Had the repeated add renewed key 1, this add would drop key 2
    // instead.
    entries.Add(3, "third");
    EXPECT_EQ(entries.GetValue(1), "") << "a repeated add does not make the key younger";
    EXPECT_EQ(entries.GetValue(2), "second");
}

TEST(LimitedDictionary, MissingKeyGivesTheDefaultValue) {
    LimitedDictionary<int, int> entries(3);
    EXPECT_EQ(entries.GetValue(7), 0);
    EXPECT_EQ(entries.Count(), 0u);
}

}  // namespace
}  // namespace navigation
