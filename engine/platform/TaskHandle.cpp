/*
 * Copies of a handle share one State with the runner. finish records the outcome under its mutex,
 * and the queries read it under the same one.
 */
#include "engine/platform/TaskHandle.h"

namespace engine {

bool TaskHandle::done() const {
    if (!state_) return true;
    std::lock_guard lock(state_->mutex);
    return state_->done;
}

std::exception_ptr TaskHandle::error() const {
    if (!state_) return nullptr;
    std::lock_guard lock(state_->mutex);
    return state_->error;
}

void TaskHandle::wait() const {
    if (!state_) return;
    std::unique_lock lock(state_->mutex);
    // The condition is checked before sleeping, so a task that finished earlier does not block.
    state_->finished.wait(lock, [this] { return state_->done; });
}

void TaskHandle::finish(State& state, std::exception_ptr error) {
    {
        std::lock_guard lock(state.mutex);
        state.done = true;
        state.error = std::move(error);
    }
    state.finished.notify_all();
}

}  // namespace engine
