#pragma once

namespace navigation {

// Start-up settings of a navigation map. QueueLimit and UseJumping are carried but not consulted.
struct NavigationConfig {
    int QueueLimit = 100;
    int ParallelWorkerCount = 1;
    bool UseJumping = false;
};

}  // namespace navigation
