/*
 * Accepts TCP connections on its own threads and turns HTTP requests into calls on the Backend.
 * The constructor binds and listens, start queues the first accept and spawns the threads, and
 * each accept hands its socket to an HttpSession if the address has a slot left, then queues the
 * next. Sessions get their replies through answer, which can run on several threads at once and
 * leaves the locking to Backend.
 */
#include "services/backend/BackendServer.h"

#include <memory>
#include <stdexcept>

#include <boost/asio/ip/address.hpp>

#include "services/backend/Backend.h"
#include "services/backend/Voices.h"

namespace backend {

namespace asio = boost::asio;
using asio::ip::tcp;

BackendServer::BackendServer(Backend& backend, const std::string& host, int port)
    : BackendServer(backend, [&] {
          BackendServerOptions options;
          options.host = host;
          options.port = port;
          return options;
      }()) {}

BackendServer::BackendServer(Backend& backend, BackendServerOptions options)
    : backend_(backend),
      options_(std::move(options)),
      answerer_([this](const HttpRequest& r) { return answer(r); }),
      slots_(options_.connectionsPerAddress),
      acceptor_(io_) {
    // make_address takes only a literal IP, so a host such as "localhost" fails here and is
    // reported like a failed bind.
    try {
        tcp::endpoint endpoint(asio::ip::make_address(options_.host), static_cast<unsigned short>(options_.port));
        acceptor_.open(endpoint.protocol());
        acceptor_.set_option(tcp::acceptor::reuse_address(true));
        acceptor_.bind(endpoint);
        acceptor_.listen(asio::socket_base::max_listen_connections);
        // With port 0 the system picks the port, so it is read back here; origin() needs it just
        // below.
        port_ = acceptor_.local_endpoint().port();
    } catch (const std::exception& e) {
        throw std::runtime_error("cannot listen on " + options_.host + ":" + std::to_string(options_.port) + ": " +
                                 e.what());
    }
    publicOrigin_ = options_.publicOrigin.empty() ? origin() : options_.publicOrigin;
}

BackendServer::~BackendServer() { stop(); }

std::string BackendServer::origin() const { return "http://" + options_.host + ":" + std::to_string(port_); }

void BackendServer::start() {
    if (!threads_.empty()) return;
    // Queued before the threads start, because io_.run() returns at once when there is no work.
    accept();
    for (int i = 0; i < std::max(1, options_.threads); ++i) threads_.emplace_back([this] { io_.run(); });
}

void BackendServer::stop() {
    // Handlers already running finish and queued ones are not called. The join waits for the
    // running ones, so stop must not be called from a server thread. A second call finds no
    // threads to join.
    io_.stop();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
}

void BackendServer::accept() {
    acceptor_.async_accept([this](boost::system::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (!error) {
            boost::system::error_code unknown;
            const tcp::endpoint remote = socket.remote_endpoint(unknown);
            // A refused connection is closed when `socket` goes out of scope.
            if (auto hold = slots_.take(remote.address().to_string()); hold && !unknown) {
                // The session takes over the hold, so the address's slot stays taken for as long
                // as the session keeps it.
                std::make_shared<HttpSession>(std::move(socket), std::move(*hold),
                                              HttpSessionLimits{options_.requestDeadline, kMaxBodyBytes}, answerer_)
                    ->start();
            }
        }
        accept();
    });
}

HttpAnswer BackendServer::answer(const HttpRequest& request) {
    if (request.post) {
        // Voice addresses start with the configured origin, never with what the client wrote as its Host.
        Reply reply = backend_.answer(request.path, request.body, publicOrigin_);
        return {200, reply.contentType, std::move(reply.body)};
    }
    if (request.path.starts_with(Voices::kPathPrefix)) {
        if (auto wav = backend_.voiceRecording(std::string_view(request.path).substr(Voices::kPathPrefix.size())))
            return {200, "audio/wav", std::move(*wav)};
    }
    return HttpAnswer::refusal(false);
}

}  // namespace backend
