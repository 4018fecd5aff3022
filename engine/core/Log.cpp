/*
 * Delivers each message on the thread that logged it, first to standard error unless the echo is
 * off, then to the listeners. The shortcuts build a LogMessage and hand it to write. One lock
 * guards the fields briefly, the other is held while listeners run; code that needs both takes
 * delivery first, which rules out a deadlock between write and removeListener.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    // Held while listeners run, so a listener removed on one thread is never called after its removal returns, while
    // another thread is still delivering; recursive, since a listener may log.
    std::recursive_mutex delivery;
    std::vector<std::pair<int, Log::Listener>> listeners;
    // Handles only grow from 1, so 0 never names a listener.
    int nextHandle = 1;
    bool echo = true;
};

LogState& state() {
    // Built on first use, so logging already works during static initialisation.
    static LogState s;
    return s;
}

const char* kindName(LogKind kind) {
    switch (kind) {
    case LogKind::Log: return "Log";
    case LogKind::Warning: return "Warning";
    case LogKind::Error: return "Error";
    case LogKind::Exception: return "Exception";
    }
    return "Log";
}

}  // namespace

void Log::info(std::string_view text) { write({std::string(text), {}, LogKind::Log}); }
void Log::warning(std::string_view text) { write({std::string(text), {}, LogKind::Warning}); }
void Log::error(std::string_view text) { write({std::string(text), {}, LogKind::Error}); }
void Log::exception(std::string_view text, std::string_view stackTrace) {
    write({std::string(text), std::string(stackTrace), LogKind::Exception});
}

void Log::write(LogMessage message) {
    auto& s = state();
    std::lock_guard delivering(s.delivery);
    std::vector<std::pair<int, Listener>> snapshot;
    bool echo;
    {
        // The list is copied and the lock released before listeners run, so a listener may add or
        // remove listeners; the change counts from the next message.
        std::lock_guard lock(s.mutex);
        snapshot = s.listeners;
        echo = s.echo;
    }
    if (echo) std::fprintf(stderr, "[%s] %s\n", kindName(message.kind), message.text.c_str());
    for (auto& [handle, listener] : snapshot) listener(message);
}

int Log::addListener(Listener listener) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int handle = s.nextHandle++;
    s.listeners.emplace_back(handle, std::move(listener));
    return handle;
}

void Log::removeListener(int handle) {
    auto& s = state();
    // Waits for a delivery on another thread to end.
    std::lock_guard delivering(s.delivery);
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [handle](const auto& entry) { return entry.first == handle; });
}

void Log::setEchoToStderr(bool echo) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

}  // namespace engine
