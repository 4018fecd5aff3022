#pragma once

namespace navigation {

// The outcome of a path request.
enum class PathStatus : int {
    None = 0,
    // The search reached the end node.
    Complete = 1,
    // The search used up its budget; the path ends on the last expanded node.
    NotFull = 2,
    NotFoundStart = 3,
    NotFoundEnd = 4,
    EndReplaced = 5,
    // The search ran out of paths.
    Impossible = 6,
    Line = 7,
    TooClose = 8,
};

}  // namespace navigation
