/*
 * Keeps a locked deque and an eventfd in step: push() raises the counter when the first message
 * arrives and pop() clears it with the last, both under the lock, so a thread polling the
 * descriptor sees the queue's state.
 */
#include "engine/transport/IncomingQueue.h"

#include <cstdint>
#include <stdexcept>

#include <sys/eventfd.h>
#include <unistd.h>

namespace engine::transport {

IncomingQueue::IncomingQueue() : readable_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (readable_ < 0) throw std::runtime_error("no eventfd for the incoming queue");
}

IncomingQueue::~IncomingQueue() { close(readable_); }

void IncomingQueue::push(IncomingMessage message) {
    std::lock_guard lock(lock_);
    messages_.push_back(std::move(message));
    // Three pushes in a row leave the counter at 1, so the one read in pop() is enough to reset
    // it.
    if (messages_.size() > 1) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(readable_, &one, sizeof one);
}

std::optional<IncomingMessage> IncomingQueue::pop() {
    std::lock_guard lock(lock_);
    if (messages_.empty()) return std::nullopt;
    IncomingMessage message = std::move(messages_.front());
    messages_.pop_front();
    if (messages_.empty()) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(readable_, &count, sizeof count);
    }
    return message;
}

bool IncomingQueue::empty() const {
    std::lock_guard lock(lock_);
    return messages_.empty();
}

}  // namespace engine::transport
