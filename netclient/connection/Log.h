#pragma once

#include <string_view>

namespace netclient {

// The client library's diagnostics: each goes to the matching static log event of OrvaneEvents, or nowhere when
// nobody listens.
class Log {
public:
    Log() = delete;

    static void Info(std::string_view publisher, std::string_view message);
    static void Warning(std::string_view publisher, std::string_view message);
    static void Error(std::string_view publisher, std::string_view message);
};

}  // namespace netclient
