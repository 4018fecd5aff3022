#pragma once
// One path request on its way from the caller through a worker and back to the caller.

#include <functional>
#include <memory>
#include <optional>

#include "navigation/map/NavigationMask.h"
#include "navigation/request/IOrvanePathResult.h"
#include "navigation/request/OrvanePath.h"
#include "navigation/request/PathDiagnostics.h"
#include "netclient/math/OrvaneVector3.h"

namespace navigation {

struct MapTask {
    netclient::OrvaneVector3 Start;
    netclient::OrvaneVector3 End;
    // Held weakly: a listener gone before the answer simply misses it.
    std::weak_ptr<IOrvanePathResult> Listener;
    OrvanePath Result;
    // The caller's mask as it was when the request was queued; none stands for the defaults.
    std::optional<NavigationMask> Mask;
    // Timing from the moment the request is made.
    PathDiagnostics Diagnostics = PathDiagnostics::Active();
    std::function<void(const OrvanePath&)> OnCompleted;
};

}  // namespace navigation
