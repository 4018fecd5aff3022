#pragma once
// The base address of the back end: the text resource `Url`, read afresh for every request and used as it is
// (no trimming); a request goes to that text followed by its path. Whoever owns the resources sets the source;
// tests point it at their own back end.

#include <functional>
#include <string>

namespace frontend {

class BackendAddress {
public:
    using Source = std::function<std::string()>;

    static void setSource(Source source);
    // The current base address; "" while no source is set (every request then fails in transport).
    static std::string current();
};

}  // namespace frontend
