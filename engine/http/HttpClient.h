#pragma once
// The runtime's HTTP client: `runtime.system<engine::http::HttpClient>()`. Transfers run on one worker thread;
// finished ones are handed to their requests on the main thread after the frame's update and sequences, so a
// sequence awaiting a request resumes in the next frame's pass.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/FrameSystem.h"
#include "engine/http/Exchange.h"
#include "engine/http/Form.h"
#include "engine/http/Request.h"

namespace engine::http {

class CurlWorker;

class HttpClient : public FrameSystem {
public:
    HttpClient();
    // Aborts every transfer still running; their requests never finish.
    ~HttpClient() override;

    // Sends the form as an URL-encoded POST body. No time-out is set: the transport's defaults apply.
    Request post(std::string url, const Form& form);
    Request get(std::string url);

    void afterUpdate(Runtime&) override { deliver(); }
    // Hands every finished transfer to its request now.
    void deliver();

private:
    Request send(Method method, std::string url, std::string body);

    std::shared_ptr<CurlWorker> worker_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine::http
