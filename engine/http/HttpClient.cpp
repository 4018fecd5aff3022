/*
 * Turns get and post calls into Exchange records that a worker carries out, then copies each
 * finished outcome back into its record when deliver runs. The worker is created by the first
 * send, so until then deliver has nothing to do.
 */
#include "engine/http/HttpClient.h"

#include <utility>

#include "engine/http/CurlWorker.h"
#include "engine/http/Exchange.h"

namespace engine::http {

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

Request HttpClient::post(std::string url, const Form& form) {
    return send(Method::Post, std::move(url), form.encoded());
}

Request HttpClient::get(std::string url) { return send(Method::Get, std::move(url), {}); }

Request HttpClient::send(Method method, std::string url, std::string body) {
    if (!worker_) worker_ = std::make_shared<CurlWorker>();
    auto exchange = std::make_shared<Exchange>();
    exchange->id = nextId_++;
    exchange->method = method;
    exchange->url = std::move(url);
    exchange->body = std::move(body);
    worker_->submit(exchange);
    // Request stores the worker as a weak pointer, so a request that outlives the client does not
    // keep the worker alive.
    return Request(std::move(exchange), worker_);
}

void HttpClient::deliver() {
    if (!worker_) return;
    for (auto& [exchange, completion] : worker_->takeFinished()) {
        exchange->result = completion.result;
        exchange->status = completion.status;
        exchange->error = std::move(completion.error);
        exchange->response = std::move(completion.response);
        exchange->done = true;
    }
}

}  // namespace engine::http
