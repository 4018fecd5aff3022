/*
 * Checks Result with a move-only value and with no value at all, passing a failure from openBox
 * through useBox, whose result has another type.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Result.h"

namespace {

using engine::Result;

// A failure passed up through a caller of another type keeps its text.
Result<std::unique_ptr<int>> openBox(bool works) {
    using Opened = Result<std::unique_ptr<int>>;
    if (!works) return Opened::failure("the box is stuck");
    return Opened::success(std::make_unique<int>(7));
}

Result<> useBox(bool works) {
    auto box = openBox(works);
    // The inner text has to be copied into a new failure, as the two Result types differ; the
    // prefix says which step gave up.
    if (!box) return Result<>::failure("cannot use the box: " + box.error());
    return *box.value() == 7 ? Result<>::success() : Result<>::failure("wrong box");
}

TEST(Result, AMoveOnlyValueMovesOutOfASuccess) {
    auto opened = openBox(true);
    ASSERT_TRUE(opened.ok());
    EXPECT_TRUE(opened.error().empty());
    // The unique_ptr can't be copied, so value() is called on an rvalue to move it out.
    std::unique_ptr<int> box = std::move(opened).value();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(*box, 7);
}

TEST(Result, AFailureCarriesItsTextUpThroughTheValuelessForm) {
    const Result<> failed = useBox(false);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.error(), "cannot use the box: the box is stuck");
    const Result<> done = useBox(true);
    EXPECT_TRUE(done);
    EXPECT_TRUE(done.error().empty());
}

}  // namespace
