#pragma once
// The queue between the thread that services a peer's socket, which fills it, and the thread that reads the peer.
// Its descriptor polls readable while a message is queued, so a reader can wait on it beside the socket.

#include <deque>
#include <mutex>
#include <optional>

#include "engine/transport/IncomingMessage.h"

namespace engine::transport {

class IncomingQueue {
public:
    IncomingQueue();
    ~IncomingQueue();
    IncomingQueue(const IncomingQueue&) = delete;
    IncomingQueue& operator=(const IncomingQueue&) = delete;

    void push(IncomingMessage message);
    // The oldest message, or nothing when the queue is empty. Never blocks.
    std::optional<IncomingMessage> pop();
    bool empty() const;
    // Readable (POLLIN) while a message is queued; owned by the queue.
    int readableDescriptor() const { return readable_; }

private:
    mutable std::mutex lock_;
    std::deque<IncomingMessage> messages_;
    int readable_ = -1;  // an eventfd holding 1 while messages_ is not empty
};

}  // namespace engine::transport
