#pragma once
// The links of a bake-time node. Safe to add to from several threads; it enumerates the most recently added link
// first, and that order is what the map file stores and the search follows.

#include <mutex>
#include <vector>

namespace navigation {

class OrvaneNode;

class NodeLinkBag {
public:
    void Add(OrvaneNode* node);
    // A snapshot of the links, the most recently added first.
    std::vector<OrvaneNode*> Items() const;

private:
    mutable std::mutex lock_;
    std::vector<OrvaneNode*> added_;  // in the order they were added
};

}  // namespace navigation
