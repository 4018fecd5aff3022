/*
 * Hands messages from one thread to another in the order pushed, with every access to the deque
 * under the lock.
 */
#include "engine/transport/IncomingQueue.h"

namespace engine::transport {

void IncomingQueue::push(IncomingMessage message) {
    {
        std::lock_guard lock(_lock);
        _messages.push_back(std::move(message));
    }
    _arrived.notify_all();
}

std::optional<IncomingMessage> IncomingQueue::pop() {
    std::lock_guard lock(_lock);
    if (_messages.empty()) return std::nullopt;
    IncomingMessage message = std::move(_messages.front());
    _messages.pop_front();
    return message;
}

bool IncomingQueue::wait(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_lock);
    // The predicate returns at once when something is queued already and ignores spurious
    // wake-ups; the message stays queued for pop.
    return _arrived.wait_for(lock, timeout, [this] { return !_messages.empty(); });
}

}  // namespace engine::transport
