#pragma once
// Moves the runtime's back-end requests along after each frame's HTTP completions: it classifies a finished
// transfer, carries out its row's failure style and posts restarts when their back-off is over.

#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "frontend/backend/BackendRequest.h"

namespace frontend {

class BackendSystem : public engine::FrameSystem {
public:
    // After the HTTP client has handed out the frame's completions.
    int order() const override { return 1; }
    void afterUpdate(engine::Runtime& runtime) override;

    // Follows a request until it is done or destroyed.
    void track(std::weak_ptr<BackendRequest::State> state) { tracked_.push_back(std::move(state)); }

private:
    std::vector<std::weak_ptr<BackendRequest::State>> tracked_;
};

}  // namespace frontend
