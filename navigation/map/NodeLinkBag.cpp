/*
 * Appends links under the lock and copies them out in reverse, so adding stays cheap.
 */
#include "navigation/map/NodeLinkBag.h"

namespace navigation {

void NodeLinkBag::Add(OrvaneNode* node) {
    std::lock_guard guard(lock_);
    added_.push_back(node);
}

std::vector<OrvaneNode*> NodeLinkBag::Items() const {
    std::lock_guard guard(lock_);
    return {added_.rbegin(), added_.rend()};
}

}  // namespace navigation
