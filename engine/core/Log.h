#pragma once
// The engine's log stream: every message goes to the listeners in subscription order
// (the in-game console mirrors it) and to standard error, so a console listening in the game does not take the
// process's own output away.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogKind { Log, Warning, Error, Exception };

struct LogMessage {
    std::string text;
    std::string stackTrace;  // empty where none is known
    LogKind kind = LogKind::Log;
};

class Log {
public:
    using Listener = std::function<void(const LogMessage&)>;

    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void exception(std::string_view text, std::string_view stackTrace = {});
    static void write(LogMessage message);

    // Returns a handle for removeListener. Listeners added while a message is delivered see the next one.
    static int addListener(Listener listener);
    static void removeListener(int handle);

    // Tests may silence standard error outright.
    static void setEchoToStderr(bool echo);
};

}  // namespace engine
