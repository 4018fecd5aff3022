/*
 * Appends links and copies them out newest first under one lock, so a snapshot is not disturbed by
 * adds from other threads.
 */
#include "navigation/map/NodeLinkBag.h"

namespace navigation {

void NodeLinkBag::Add(OrvaneNode* node) {
    std::lock_guard guard(_lock);
    _added.push_back(node);
}

std::vector<OrvaneNode*> NodeLinkBag::Items() const {
    std::lock_guard guard(_lock);
    return {_added.rbegin(), _added.rend()};
}

}  // namespace navigation
