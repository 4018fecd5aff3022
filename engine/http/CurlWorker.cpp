/*
 * Drives the transfers from the loop in run: it takes queued requests and cancellations under the
 * mutex, starts and aborts them, lets curl move data, queues what finished and sleeps until a
 * socket or a wakeup needs it. transfers_ needs no lock because the worker thread alone touches
 * it; other threads reach the loop through the queues and curl_multi_wakeup. Each Transfer owns
 * its easy handle and the buffers curl uses, so the handle must leave the multi handle before the
 * Transfer is destroyed.
 */
#include "engine/http/CurlWorker.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <curl/curl.h>

namespace engine::http {
namespace {

CURLM* asMulti(void* multi) { return static_cast<CURLM*>(multi); }

void initialiseCurlOnce() {
    // curl_global_init must come before the other curl calls and run once, even when workers are
    // built on several threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

RequestResult classify(CURLcode code, long status) {
    switch (code) {
    // A complete reply with an error status still counts as failed: 404 gives ProtocolError, 204
    // gives Success. Timeouts and failed host lookups fall to the default.
    case CURLE_OK: return status >= 400 ? RequestResult::ProtocolError : RequestResult::Success;
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_WRITE_ERROR:
    case CURLE_OUT_OF_MEMORY:
    case CURLE_FILESIZE_EXCEEDED: return RequestResult::DataProcessingError;
    default: return RequestResult::ConnectionError;
    }
}

std::string_view trimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    return line;
}

}  // namespace

// curl keeps raw pointers to this object, its error buffer and its header list, so it lives behind
// a unique_ptr and stays at one address while transfers_ grows.
struct CurlWorker::Transfer {
    std::shared_ptr<Exchange> exchange;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string response;
    std::string statusLine;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};

    ~Transfer() {
        // The handle goes first, as it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        static_cast<Transfer*>(self)->response.append(data, size * count);
        // Returning a different count would make curl fail the transfer with CURLE_WRITE_ERROR.
        return size * count;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        std::string_view line(data, size * count);
        // The last status line wins: an interim 100 or a redirect comes before the final one.
        if (line.starts_with("HTTP/")) static_cast<Transfer*>(self)->statusLine = trimLineEnd(line);
        return size * count;
    }

    static int onProgress(void* self, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t, curl_off_t) {
        auto& exchange = *static_cast<Transfer*>(self)->exchange;
        // A negative count would turn into a huge unsigned number, so it is stored as 0.
        exchange.expected.store(static_cast<std::uint64_t>(std::max<curl_off_t>(downloadTotal, 0)));
        exchange.received.store(static_cast<std::uint64_t>(std::max<curl_off_t>(downloadNow, 0)));
        return 0;
    }

    // Must run while the easy handle is alive, and just once, because it moves the response out.
    // The body received so far is kept for failures too; a status of 0 means no response code
    // arrived.
    Completion takeCompletion(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        Completion c;
        c.result = classify(code, status);
        c.status = status;
        c.response = std::move(response);
        if (c.result == RequestResult::ProtocolError)
            c.error = statusLine.empty() ? "HTTP status " + std::to_string(status) : statusLine;
        else if (c.result != RequestResult::Success)
            c.error = errorBuffer[0] != '\0' ? std::string(errorBuffer.data()) : curl_easy_strerror(code);
        return c;
    }
};

CurlWorker::CurlWorker() {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
    // The thread starts last because run uses multi_ at once.
    thread_ = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Cuts short the poll in run, which could otherwise wait up to a second. The multi handle is
    // freed after the join, when run has removed its transfers and no longer uses it.
    curl_multi_wakeup(asMulti(multi_));
    thread_.join();
    curl_multi_cleanup(asMulti(multi_));
}

void CurlWorker::submit(std::shared_ptr<Exchange> exchange) {
    {
        std::lock_guard lock(mutex_);
        submitted_.push_back(std::move(exchange));
    }
    curl_multi_wakeup(asMulti(multi_));
}

void CurlWorker::cancel(std::uint64_t id) {
    {
        std::lock_guard lock(mutex_);
        cancelled_.push_back(id);
    }
    curl_multi_wakeup(asMulti(multi_));
}

std::vector<std::pair<std::shared_ptr<Exchange>, Completion>> CurlWorker::takeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void CurlWorker::run() {
    for (;;) {
        std::vector<std::shared_ptr<Exchange>> submitted;
        std::vector<std::uint64_t> cancelled;
        {
            std::lock_guard lock(mutex_);
            // Requests still queued at this point are dropped without a completion.
            if (stopping_) break;
            submitted.swap(submitted_);
            cancelled.swap(cancelled_);
        }
        // Starts before cancels, so a request dropped right after it was made is still stopped.
        for (auto& exchange : submitted) start(std::move(exchange));
        for (std::uint64_t id : cancelled) abort(id);

        int running = 0;
        curl_multi_perform(asMulti(multi_), &running);
        // Collected before the poll, so a finished transfer is not held back while the thread
        // sleeps.
        collectFinished();
        curl_multi_poll(asMulti(multi_), nullptr, 0, 1000, nullptr);
    }
    for (auto& transfer : transfers_) curl_multi_remove_handle(asMulti(multi_), transfer->easy);
    transfers_.clear();
}

void CurlWorker::start(std::shared_ptr<Exchange> exchange) {
    auto transfer = std::make_unique<Transfer>();
    transfer->exchange = std::move(exchange);
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    const Exchange& x = *transfer->exchange;

    curl_easy_setopt(easy, CURLOPT_URL, x.url.c_str());
    // Keeps curl from using signals for timeouts, which do not mix well with threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Addresses can come from replies (voice recordings): never let one reach a file or another scheme.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    // Progress is off by default in curl, and onProgress would not be called.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    if (x.method == Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets the body hold zero bytes. curl does not copy the data of
        // CURLOPT_POSTFIELDS: the Exchange held by the transfer keeps it alive, and body must not
        // change meanwhile.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(x.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, x.body.data());
        // No "Expect: 100-continue" round trip for larger forms.
        transfer->headers = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    curl_multi_add_handle(asMulti(multi_), easy);
    transfers_.push_back(std::move(transfer));
}

// Queues no completion, so takeFinished does not report a transfer aborted here. One already in
// finished_ is not withdrawn.
void CurlWorker::abort(std::uint64_t id) {
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [id](const std::unique_ptr<Transfer>& t) { return t->exchange->id == id; });
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(asMulti(multi_), (*it)->easy);
    transfers_.erase(it);
}

void CurlWorker::collectFinished() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(asMulti(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message becomes invalid once the handle is removed, so its fields are copied first.
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        auto it = std::find_if(transfers_.begin(), transfers_.end(),
                               [easy](const std::unique_ptr<Transfer>& t) { return t->easy == easy; });
        if (it == transfers_.end()) continue;
        Completion completion = (*it)->takeCompletion(code);
        // Copied out because the erase below destroys the Transfer.
        std::shared_ptr<Exchange> exchange = (*it)->exchange;
        curl_multi_remove_handle(asMulti(multi_), easy);
        transfers_.erase(it);
        std::lock_guard lock(mutex_);
        finished_.emplace_back(std::move(exchange), std::move(completion));
    }
}

}  // namespace engine::http
