#pragma once
// The queue between a peer's network thread, which fills it, and the thread that reads the peer.

#include "engine/transport/IncomingMessage.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace engine::transport {

class IncomingQueue {
public:
    void push(IncomingMessage message);
    // The oldest message, or nothing when the queue is empty. Never blocks.
    std::optional<IncomingMessage> pop();
    // Blocks until a message is queued or the timeout passes; true when one is queued.
    bool wait(std::chrono::milliseconds timeout);

private:
    std::mutex _lock;
    std::condition_variable _arrived;
    std::deque<IncomingMessage> _messages;
};

}  // namespace engine::transport
