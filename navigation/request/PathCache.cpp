/*
 * Keeps one bounded path dictionary behind a mutex, held for each whole lookup, insert, count or
 * move.
 */
#include "navigation/request/PathCache.h"

#include <utility>

namespace navigation {

PathCache::PathCache(PathCache&& other) noexcept {
    std::lock_guard guard(other.lock_);
    paths_ = std::move(other.paths_);
}

PathCache& PathCache::operator=(PathCache&& other) noexcept {
    // Self-assignment must leave here, because the lock below would take the same mutex twice.
    if (this == &other) return *this;
    // Takes both mutexes with deadlock avoidance, so opposite assignments cannot block each other.
    std::scoped_lock guard(lock_, other.lock_);
    paths_ = std::move(other.paths_);
    return *this;
}

OrvanePath PathCache::GetValue(const PathCacheKey& key) const {
    std::lock_guard guard(lock_);
    return paths_.GetValue(key);
}

void PathCache::Add(const PathCacheKey& key, OrvanePath path) {
    std::lock_guard guard(lock_);
    paths_.Add(key, std::move(path));
}

std::size_t PathCache::Count() const {
    std::lock_guard guard(lock_);
    return paths_.Count();
}

}  // namespace navigation
