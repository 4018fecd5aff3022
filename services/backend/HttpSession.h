#pragma once
// One client connection of the back end's HTTP server: reads a request within the deadline, has it answered,
// writes the answer and, when the client keeps the connection alive, waits for the next one. Each request,
// including the wait for it, must arrive whole within the deadline; a client that drips bytes is dropped when it
// passes, and meanwhile holds no thread. A body above the limit is answered with the refusal and the connection
// closes once the client stops sending.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "services/backend/AddressSlots.h"
#include "services/backend/HttpAnswer.h"

namespace backend {

struct HttpSessionLimits {
    std::chrono::milliseconds requestDeadline;
    std::size_t maxBodyBytes;
};

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    using Answerer = std::function<HttpAnswer(const HttpRequest&)>;

    HttpSession(boost::asio::ip::tcp::socket socket, AddressSlots::Hold hold, HttpSessionLimits limits,
                const Answerer& answerer);
    void start();

private:
    void readRequest();
    void onHeader(boost::beast::error_code error);
    void onBody(boost::beast::error_code error);
    // Answers with the refusal when the error is a body above the limit; true then.
    bool refusedTooLarge(boost::beast::error_code error);
    void write(HttpAnswer answer, bool keepAlive);
    void onWritten(boost::beast::error_code error, bool keepAlive);
    // Stops sending, reads what the client still sends until it closes or the deadline passes, then closes: an
    // answer written to a client still sending would otherwise be lost in a reset connection.
    void drain();

    boost::beast::tcp_stream stream_;
    AddressSlots::Hold hold_;
    HttpSessionLimits limits_;
    const Answerer& answerer_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    boost::beast::http::response<boost::beast::http::string_body> response_;
};

}  // namespace backend
