#pragma once
// What the back end answers to a POST: always status 200; the body is a reply word, a decimal text, a record
// text or JSON.

#include <string>

namespace backend {

struct Reply {
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";

    static Reply text(std::string body) { return {std::move(body)}; }
    static Reply json(std::string body) { return {std::move(body), "application/json; charset=utf-8"}; }
    // The refusal: bad input, unknown path, missing record, failure.
    static Reply refused() { return {"error"}; }
    static Reply ok() { return {"ok"}; }
};

}  // namespace backend
