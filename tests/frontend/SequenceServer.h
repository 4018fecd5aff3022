#pragma once
// A loopback server that answers POSTs with a script of replies in turn (the last one again once the script has
// run out) and keeps what was posted, for failures in the middle of a chain of requests.

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine_http/LocalServer.h"

namespace menutest {

class SequenceServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };
    struct Post {
        std::string path;
        std::map<std::string, std::string> fields;
    };

    SequenceServer() {
        local.server.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            Post post{req.path, {}};
            for (const auto& [name, value] : req.params) post.fields[name] = value;
            posts_.push_back(std::move(post));
            Answer answer = script_.empty() ? Answer{200, "ok"} : script_[std::min(next_, script_.size() - 1)];
            ++next_;
            res.status = answer.status;
            res.set_content(answer.body, "text/plain");
        });
        local.start();
    }

    void script(std::vector<Answer> answers) {
        std::lock_guard lock(mutex_);
        script_ = std::move(answers);
        next_ = 0;
        posts_.clear();
    }
    std::vector<Post> posts() {
        std::lock_guard lock(mutex_);
        return posts_;
    }
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const Post& post : posts()) out.push_back(post.path);
        return out;
    }
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(local.port()); }

private:
    std::mutex mutex_;
    std::vector<Answer> script_;
    std::size_t next_ = 0;
    std::vector<Post> posts_;
    // Last, so that it is destroyed first: its thread may still be answering a request, and the answer reads the
    // script and keeps the post.
    engine::http::testing::LocalServer local;
};

}  // namespace menutest
