#include "navigation/search/SearchScratch.h"

namespace navigation {

SearchScratch& SearchScratch::ForSearch(std::size_t nodes) {
    thread_local SearchScratch scratch;
    scratch.Begin(nodes);
    return scratch;
}

void SearchScratch::Begin(std::size_t nodes) {
    if (marks_.size() < nodes) marks_.resize(nodes);
    nodes_ = nodes;
    queued_ += 2;
    if (queued_ == 0) {
        // The stamps went round: old marks could pass for this search's.
        marks_.assign(marks_.size(), Mark{});
        queued_ = 2;
    }
    closed_ = queued_ + 1;
    Steps.clear();
    Open.Clear();
    StartLinks.clear();
}

}  // namespace navigation
