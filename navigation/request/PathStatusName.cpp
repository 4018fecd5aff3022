/*
 * Maps each path status to a string literal, so the returned pointer stays valid for the whole run
 * and is never freed.
 */
#include "navigation/request/PathStatusName.h"

namespace navigation {

const char* PathStatusName(PathStatus status) {
    switch (status) {
    case PathStatus::None: return "None";
    case PathStatus::Complete: return "Complete";
    case PathStatus::NotFull: return "NotFull";
    case PathStatus::NotFoundStart: return "NotFoundStart";
    case PathStatus::NotFoundEnd: return "NotFoundEnd";
    case PathStatus::EndReplaced: return "EndReplaced";
    case PathStatus::Impossible: return "Impossible";
    case PathStatus::Line: return "Line";
    case PathStatus::TooClose: return "TooClose";
    }
    // Reached only by a value that matches no case, such as a number cast to the enum.
    return "None";
}

}  // namespace navigation
