/*
 * Paths are ordered by total cost alone; steps and status don't count.
 */
#include "navigation/search/Path.h"

#include "navigation/search/CostOrder.h"

namespace navigation {

int Path::CompareTo(const Path& other) const { return CompareCosts(TotalCost, other.TotalCost); }

}  // namespace navigation
