#pragma once
// One HTTP request, made by HttpClient. A sequence awaits it with `co_await request;` (it has `isDone()`).
// The outcome is filled in on the main thread, between frames; until then every accessor reads as empty.
// Destroying an unfinished request aborts its transfer, so a sequence that ends early releases its request.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/http/RequestResult.h"

namespace engine::http {

class CurlWorker;
struct Exchange;

class Request {
public:
    Request() = default;
    ~Request();
    Request(Request&& other) noexcept = default;
    Request& operator=(Request&& other) noexcept;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // True once the request has finished, whatever its result. An empty request never finishes.
    bool isDone() const;
    // InProgress until done.
    RequestResult result() const;
    // The HTTP status of the reply; 0 when none arrived.
    long responseCode() const;
    // Why it failed: the status line for a protocol error, the transport's message otherwise; "" on success.
    const std::string& error() const;
    // The reply body as received (also for an error status): as text and as bytes.
    const std::string& text() const;
    std::span<const std::uint8_t> bytes() const;
    // Share of the reply body received so far, 0 to 1; 0 while the length is unknown, 1 once done.
    float downloadProgress() const;

private:
    friend class HttpClient;
    Request(std::shared_ptr<Exchange> exchange, std::weak_ptr<CurlWorker> worker);
    void release();

    std::shared_ptr<Exchange> exchange_;
    std::weak_ptr<CurlWorker> worker_;
};

}  // namespace engine::http
