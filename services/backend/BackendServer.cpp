#include "services/backend/BackendServer.h"

#include <httplib.h>

#include <stdexcept>

#include "services/backend/Backend.h"
#include "services/backend/Voices.h"

namespace backend {

BackendServer::BackendServer(Backend& backend, const std::string& host, int port)
    : backend_(backend), host_(host), server_(std::make_unique<httplib::Server>()) {
    server_->set_payload_max_length(kMaxBodyBytes);

    server_->Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        // Voice addresses point at the host the client used, so they work through any name of this machine.
        std::string hostHeader = req.get_header_value("Host");
        std::string origin = hostHeader.empty() ? this->origin() : "http://" + hostHeader;
        Reply reply = backend_.answer(req.path, req.body, origin);
        res.set_content(reply.body, reply.contentType.c_str());
    });
    server_->Get(std::string(Voices::kPathPrefix) + "(.+)", [this](const httplib::Request& req, httplib::Response& res) {
        auto wav = backend_.voiceRecording(req.matches[1].str());
        if (!wav) {
            res.status = 404;
            return;
        }
        res.set_content(*wav, "audio/wav");
    });
    // Unknown paths, oversized or unreadable bodies: a POST gets the refusal word, a GET keeps its status.
    server_->set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        if (req.method == "POST") res.status = 200;
        res.set_content("error", "text/plain; charset=utf-8");
    });

    if (port == 0) {
        port_ = server_->bind_to_any_port(host);
    } else if (server_->bind_to_port(host, port)) {
        port_ = port;
    }
    if (port_ <= 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
}

BackendServer::~BackendServer() { stop(); }

std::string BackendServer::origin() const { return "http://" + host_ + ":" + std::to_string(port_); }

void BackendServer::start() {
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop() that came before the accept loop ran would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

void BackendServer::stop() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace backend
