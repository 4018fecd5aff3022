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
    if (++stamp_ == 0) {
        // The stamps went round: old marks could pass for this search's.
        marks_.assign(marks_.size(), Mark{});
        stamp_ = 1;
    }
    Steps.clear();
    Queue.Clear();
    Seen.clear();
}

}  // namespace navigation
