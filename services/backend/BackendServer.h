#pragma once
// Serves a Backend over HTTP: form POSTs to the endpoint paths and GETs of the voice recordings. Event-driven: a
// few threads serve every connection, so clients that send slowly hold no thread. Bodies above kMaxBodyBytes are
// refused; every refusal of a POST, also of a body the HTTP layer rejects, is status 200 with the body "error", as
// the client expects of a back end that refuses.

#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "services/backend/AddressSlots.h"
#include "services/backend/HttpAnswer.h"
#include "services/backend/HttpSession.h"

namespace backend {

class Backend;

struct BackendServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: a free one
    // The "http://host:port" that voice addresses start with; empty: this server's own origin().
    std::string publicOrigin;
    // A request must arrive whole within this time, counted from the end of the previous answer on its connection.
    std::chrono::milliseconds requestDeadline{30'000};
    // Connections one remote address may hold at once; more are closed when accepted.
    std::size_t connectionsPerAddress = 64;
    int threads = 4;
};

class BackendServer {
public:
    // A map record is compact JSON, and the form encoding writes most of its punctuation as three bytes: a map
    // of the largest size a field takes (FieldRules.h) needs about three times its size as a body.
    static constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;

    // Binds the address. Throws std::runtime_error when it cannot be bound.
    BackendServer(Backend& backend, BackendServerOptions options);
    BackendServer(Backend& backend, const std::string& host, int port);
    // Stops serving and waits for the requests in progress.
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    int port() const { return port_; }
    // "http://host:port".
    std::string origin() const;

    // Serves on threads of its own until stop(); connections are accepted once it returns.
    void start();
    void stop();

private:
    HttpAnswer answer(const HttpRequest& request);
    void accept();

    Backend& backend_;
    BackendServerOptions options_;
    int port_ = 0;
    std::string publicOrigin_;
    HttpSession::Answerer answerer_;
    AddressSlots slots_;
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::vector<std::thread> threads_;
};

}  // namespace backend
