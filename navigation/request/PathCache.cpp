/*
 * Runs each dictionary call under the cache's one lock and hands out copies, so an answer stays
 * valid after another worker's Add drops its entry.
 */
#include "navigation/request/PathCache.h"

#include <utility>

namespace navigation {

PathCache::PathCache(PathCache&& other) noexcept {
    std::lock_guard guard(other._lock);
    _paths = std::move(other._paths);
}

PathCache& PathCache::operator=(PathCache&& other) noexcept {
    // Must come before the locking: on self-assignment both names are one mutex, which must not be
    // locked twice.
    if (this == &other) return *this;
    std::scoped_lock guard(_lock, other._lock);
    _paths = std::move(other._paths);
    return *this;
}

OrvanePath PathCache::GetValue(const PathCacheKey& key) const {
    std::lock_guard guard(_lock);
    return _paths.GetValue(key);
}

void PathCache::Add(const PathCacheKey& key, OrvanePath path) {
    std::lock_guard guard(_lock);
    _paths.Add(key, std::move(path));
}

std::size_t PathCache::Count() const {
    std::lock_guard guard(_lock);
    return _paths.Count();
}

}  // namespace navigation
