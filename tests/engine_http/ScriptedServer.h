#pragma once
// A loopback server that answers every POST with a scripted status and body and keeps what was posted, for the
// clients' failure paths that the reference back end never takes.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine_http/LocalServer.h"

namespace engine::http::testing {

// Answers every path with the scripted status and body and keeps what was posted.
class ScriptedServer {
public:
    ScriptedServer() {
        local.server.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            posts_.push_back({req.path, req.body});
            res.status = status_;
            res.set_content(body_, "text/plain");
        });
        local.start();
    }
    void answer(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    std::vector<std::pair<std::string, std::string>> posts() {
        std::lock_guard lock(mutex_);
        return posts_;
    }
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(local.port()); }

private:
    std::mutex mutex_;
    int status_ = 200;
    std::string body_ = "ok";
    std::vector<std::pair<std::string, std::string>> posts_;

public:
    // Last, so that it is destroyed first: its thread may still be answering a request, and the answer uses the
    // members above.
    engine::http::testing::LocalServer local;
};

}  // namespace engine::http::testing
