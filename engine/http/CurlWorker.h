#pragma once
// Runs every transfer of one client on a single thread over libcurl's multi interface. Submissions and
// cancellations are queued to it; finished transfers are queued back and taken by the main thread.

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/http/Exchange.h"

namespace engine::http {

class CurlWorker {
public:
    CurlWorker();
    // Stops the thread; transfers still running are aborted and never complete.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    void submit(std::shared_ptr<Exchange> exchange);
    // Aborts a transfer; an id that already finished or is unknown is ignored.
    void cancel(std::uint64_t id);
    // The transfers that finished since the last call, in the order they finished.
    std::vector<std::pair<std::shared_ptr<Exchange>, Completion>> takeFinished();

private:
    struct Transfer;

    void run();
    void start(std::shared_ptr<Exchange> exchange);
    void abort(std::uint64_t id);
    void collectFinished();

    void* multi_ = nullptr;                             // CURLM*
    std::vector<std::unique_ptr<Transfer>> transfers_;  // worker thread only

    std::mutex mutex_;
    std::vector<std::shared_ptr<Exchange>> submitted_;
    std::vector<std::uint64_t> cancelled_;
    std::vector<std::pair<std::shared_ptr<Exchange>, Completion>> finished_;
    bool stopping_ = false;

    std::thread thread_;
};

}  // namespace engine::http
