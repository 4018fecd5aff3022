#include "frontend/backend/BackendSystem.h"

#include <utility>

namespace frontend {

void BackendSystem::afterUpdate(engine::Runtime& runtime) {
    // Carrying out a style may start a sequence that makes a new request; it is tracked for the next frame.
    auto current = std::exchange(tracked_, {});
    for (auto& weak : current) {
        auto state = weak.lock();
        if (!state) continue;
        if (BackendRequest::advance(*state, runtime)) tracked_.push_back(std::move(weak));
    }
}

}  // namespace frontend
