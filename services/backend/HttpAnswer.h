#pragma once
// One HTTP request as the back end sees it and the answer it gives, free of the HTTP library's types.

#include <string>

namespace backend {

struct HttpRequest {
    bool post = false;  // a POST; any other method is treated as a GET
    std::string path;   // the target without its query
    std::string body;
};

struct HttpAnswer {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;

    // The refusal word. A POST keeps status 200: an error status would make the game's client send it again.
    static HttpAnswer refusal(bool post) { return {post ? 200 : 404, "text/plain; charset=utf-8", "error"}; }
};

}  // namespace backend
