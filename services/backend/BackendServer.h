#pragma once
// Serves a Backend over HTTP: form POSTs to the endpoint paths and GETs of the voice recordings. Bodies above
// kMaxBodyBytes are refused; every refusal of a POST, also of a body the HTTP layer rejects, is status 200 with
// the body "error", as the client expects of a back end that refuses.

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace backend {

class Backend;

class BackendServer {
public:
    static constexpr std::size_t kMaxBodyBytes = 4 * 1024 * 1024;

    // Binds host:port (port 0: a free one). Throws std::runtime_error when the address cannot be bound.
    BackendServer(Backend& backend, const std::string& host, int port);
    // Stops serving and waits for the requests in progress.
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    int port() const { return port_; }
    // "http://host:port".
    std::string origin() const;

    // Serves on a thread of its own until stop(); returns once connections are accepted.
    void start();
    void stop();

private:
    Backend& backend_;
    std::string host_;
    int port_ = 0;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

}  // namespace backend
