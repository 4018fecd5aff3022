#pragma once

#include "navigation/search/PathStatus.h"

namespace navigation {

// The status's name as written in logs ("Complete", "EndReplaced", ...); "None" for a value outside the list.
const char* PathStatusName(PathStatus status);

}  // namespace navigation
