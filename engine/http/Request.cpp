/*
 * Reads the outcome of a request from the exchange it shares with the client, and cancels the
 * transfer when an unfinished request is released. The accessors give neutral values until
 * delivery sets the done flag.
 */
#include "engine/http/Request.h"

#include <utility>

#include "engine/http/CurlWorker.h"
#include "engine/http/Exchange.h"

namespace engine::http {
namespace {

const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

Request::Request(std::shared_ptr<Exchange> exchange, std::weak_ptr<CurlWorker> worker)
    : exchange_(std::move(exchange)), worker_(std::move(worker)) {}

Request::~Request() { release(); }

Request& Request::operator=(Request&& other) noexcept {
    if (this != &other) {
        // Cancels the transfer this object held, if undelivered; the test above keeps an
        // assignment to itself from cancelling its own.
        release();
        exchange_ = std::move(other.exchange_);
        worker_ = std::move(other.worker_);
    }
    return *this;
}

void Request::release() {
    if (!exchange_) return;
    // The transfer may have finished on the worker without being delivered; cancel then finds no
    // such id and does nothing. Once the worker is gone, lock gives null and there is nothing to
    // cancel.
    if (!exchange_->done)
        if (auto worker = worker_.lock()) worker->cancel(exchange_->id);
    exchange_.reset();
}

bool Request::isDone() const { return exchange_ && exchange_->done; }

RequestResult Request::result() const { return exchange_ ? exchange_->result : RequestResult::InProgress; }

long Request::responseCode() const { return isDone() ? exchange_->status : 0; }

const std::string& Request::error() const { return isDone() ? exchange_->error : emptyText(); }

const std::string& Request::text() const { return isDone() ? exchange_->response : emptyText(); }

std::span<const std::uint8_t> Request::bytes() const {
    const std::string& body = text();
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

float Request::downloadProgress() const {
    if (!exchange_) return 0;
    if (exchange_->done) return 1;
    std::uint64_t expected = exchange_->expected.load();
    // Avoids dividing by zero while the length is unknown; later, 250 of 1000 bytes gives 0.25.
    if (expected == 0) return 0;
    return static_cast<float>(static_cast<double>(exchange_->received.load()) / static_cast<double>(expected));
}

}  // namespace engine::http
