#pragma once

namespace navigation {

struct OrvanePath;

// Whoever asked for a path and takes the answer; called on the thread that pumps the map.
class IOrvanePathResult {
public:
    virtual ~IOrvanePathResult() = default;
    virtual void OnOrvanePathResult(const OrvanePath& path) = 0;
};

}  // namespace navigation
