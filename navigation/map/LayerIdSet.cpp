/*
 * Keeps each id both as a bit, for quick membership tests, and in a list, for the order of adding;
 * a change must update both or Contains and Ids disagree.
 */
#include "navigation/map/LayerIdSet.h"

#include <algorithm>

namespace navigation {

LayerIdSet::LayerIdSet(std::initializer_list<std::uint8_t> ids) {
    for (std::uint8_t id : ids) Add(id);
}

void LayerIdSet::Add(std::uint8_t id) {
    if (_present[id]) return;
    _present[id] = true;
    _ids.push_back(id);
}

void LayerIdSet::Remove(std::uint8_t id) {
    if (!_present[id]) return;
    _present[id] = false;
    _ids.erase(std::find(_ids.begin(), _ids.end(), id));
}

void LayerIdSet::Clear() {
    _ids.clear();
    _present.reset();
}

}  // namespace navigation
