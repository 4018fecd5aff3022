/*
 * Membership is kept twice, as a bit per id for quick tests and as a vector for the order, and
 * every change updates both so they agree.
 */
#include "navigation/map/LayerIdSet.h"

#include <algorithm>

namespace navigation {

LayerIdSet::LayerIdSet(std::initializer_list<std::uint8_t> ids) {
    for (std::uint8_t id : ids) Add(id);
}

void LayerIdSet::Add(std::uint8_t id) {
    if (present_[id]) return;
    present_[id] = true;
    ids_.push_back(id);
}

void LayerIdSet::Remove(std::uint8_t id) {
    if (!present_[id]) return;
    present_[id] = false;
    ids_.erase(std::find(ids_.begin(), ids_.end(), id));
}

void LayerIdSet::Clear() {
    ids_.clear();
    present_.reset();
}

}  // namespace navigation
