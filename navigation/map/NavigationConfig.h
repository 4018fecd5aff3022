#pragma once

#include <memory>

#include "engine/platform/TaskRunner.h"

namespace navigation {

// Start-up settings of a navigation map. UseJumping is carried but not consulted.
struct NavigationConfig {
    // Most requests that may wait for a worker or for the pump at once; further requests are refused.
    int QueueLimit = 100;
    int ParallelWorkerCount = 1;
    bool UseJumping = false;
    // What the worker tasks run on; none stands for the process's shared runner.
    std::shared_ptr<engine::TaskRunner> Runner;
};

}  // namespace navigation
