/*
 * Runs one connection as a chain of asynchronous steps: read the header, read the body, call the
 * answerer, write the answer, then either start over or drain and close. Each pending step holds a
 * shared pointer to the session, so the session lives as long as one is outstanding and is
 * destroyed, with its socket and its address hold, when a handler returns without starting
 * another. The session must therefore be owned by a shared_ptr before it is started.
 */
#include "services/backend/HttpSession.h"

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace backend {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;

constexpr std::uint32_t kMaxHeaderBytes = 16 * 1024;

HttpRequest requestOf(const http::request<http::string_body>& message, std::string body) {
    std::string target(message.target());
    // Without a '?' find gives npos and the whole target is kept; "/a?b=1" gives "/a".
    return {message.method() == http::verb::post, target.substr(0, target.find('?')), std::move(body)};
}

}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, AddressSlots::Hold hold, HttpSessionLimits limits,
                         const Answerer& answerer)
    : stream_(std::move(socket)), hold_(std::move(hold)), limits_(limits), answerer_(answerer) {}

void HttpSession::start() {
    // Answers go out at once instead of waiting for the client's acknowledgement of the previous segment.
    beast::error_code ignored;
    stream_.socket().set_option(boost::asio::ip::tcp::no_delay(true), ignored);
    readRequest();
}

void HttpSession::readRequest() {
    // A parser serves a single message, so each request gets a new one. buffer_ is kept, because
    // it may already hold the first bytes of the next request.
    parser_.emplace();
    parser_->header_limit(kMaxHeaderBytes);
    parser_->body_limit(limits_.maxBodyBytes);
    // One deadline for the whole request: bytes that trickle in do not extend it.
    stream_.expires_after(limits_.requestDeadline);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->onHeader(error); });
}

void HttpSession::onHeader(beast::error_code error) {
    if (refusedTooLarge(error) || error) return;  // closed, timed out or no HTTP: the connection ends here
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code failure, std::size_t) { self->onBody(failure); });
}

void HttpSession::onBody(beast::error_code error) {
    if (refusedTooLarge(error) || error) return;
    http::request<http::string_body> message = parser_->release();
    const bool keepAlive = message.keep_alive();
    std::string body = std::move(message.body());
    // The answerer is held by reference and must outlive the session; it runs to its end here
    // before the write starts.
    write(answerer_(requestOf(message, std::move(body))), keepAlive);
}

bool HttpSession::refusedTooLarge(beast::error_code error) {
    // The parser stops at the header when the stated length is above the limit, else once the body passes it.
    if (error != http::error::body_limit) return false;
    // The header is already parsed when this error comes, so the method is known. The connection
    // can't be kept: the unread rest of the body would be taken for the next request.
    write(HttpAnswer::refusal(parser_->get().method() == http::verb::post), false);
    return true;
}

void HttpSession::write(HttpAnswer answer, bool keepAlive) {
    // The response is a member because the asynchronous write uses it until its handler runs.
    response_ = {};
    response_.version(11);
    response_.result(static_cast<unsigned>(answer.status));
    response_.set(http::field::content_type, answer.contentType);
    response_.body() = std::move(answer.body);
    response_.keep_alive(keepAlive);
    // Derives Content-Length from the body, so the body must be set first.
    response_.prepare_payload();
    stream_.expires_after(limits_.requestDeadline);
    http::async_write(stream_, response_, [self = shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
        self->onWritten(error, keepAlive);
    });
}

void HttpSession::onWritten(beast::error_code error, bool keepAlive) {
    if (error) return;
    if (keepAlive) {
        readRequest();
        return;
    }
    beast::error_code ignored;
    stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    // Set once before draining; drain() doesn't renew it, so a client that keeps sending can't
    // stretch it.
    stream_.expires_after(limits_.requestDeadline);
    drain();
}

void HttpSession::drain() {
    // The bytes read are never committed to the buffer, so it doesn't grow however much arrives.
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(kMaxHeaderBytes),
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                if (!error) self->drain();
                            });
}

}  // namespace backend
