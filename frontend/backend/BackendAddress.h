#pragma once
// The base address of the back end: by default the text resource `Url`, read afresh for every request and used
// as it is (no trimming); a request goes to that text followed by its path. Tests point it at their own back end.

#include <functional>
#include <string>

namespace frontend {

class BackendAddress {
public:
    using Source = std::function<std::string()>;

    // An empty source restores the `Url` resource.
    static void setSource(Source source);
    // The current base address; "" when the resource is missing (every request then fails in transport).
    static std::string current();
};

}  // namespace frontend
