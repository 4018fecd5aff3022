#pragma once
// The paths a map has found, shared by all its workers under one lock: at most 2001, the oldest forgotten first.

#include <cstddef>
#include <mutex>

#include "navigation/request/LimitedDictionary.h"
#include "navigation/request/OrvanePath.h"
#include "navigation/request/PathCacheKey.h"

namespace navigation {

class PathCache {
public:
    static constexpr std::size_t kLimit = 2000;

    PathCache() = default;
    // Moving takes the other cache's paths; neither cache may be in use meanwhile.
    PathCache(PathCache&& other) noexcept;
    PathCache& operator=(PathCache&& other) noexcept;

    // A copy of the path stored under key; status None when there is none.
    OrvanePath GetValue(const PathCacheKey& key) const;
    // Stores the path unless the key has one already, which is kept.
    void Add(const PathCacheKey& key, OrvanePath path);
    std::size_t Count() const;

private:
    mutable std::mutex lock_;
    LimitedDictionary<PathCacheKey, OrvanePath, PathCacheKeyHash> paths_{kLimit};
};

}  // namespace navigation
