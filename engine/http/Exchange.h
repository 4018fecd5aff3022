#pragma once
// The state of one request shared by its handle, the client and the worker thread. The worker reads only the
// fields set before submission and writes only the progress counters; the outcome is written on the main thread
// when the client delivers the completion.

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/http/RequestResult.h"

namespace engine::http {

enum class Method { Get, Post };

struct Exchange {
    // Fixed before submission.
    std::uint64_t id = 0;
    Method method = Method::Get;
    std::string url;
    std::string body;

    // Written by the worker while the transfer runs.
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::uint64_t> expected{0};

    // Main thread only, from delivery on.
    bool done = false;
    RequestResult result = RequestResult::InProgress;
    long status = 0;
    std::string error;
    std::string response;
};

// What the worker hands back for one finished transfer.
struct Completion {
    RequestResult result = RequestResult::InProgress;
    long status = 0;
    std::string error;
    std::string response;
};

}  // namespace engine::http
