/*
 * Hooks one recording handler onto each of the three log events. All of them append to a single
 * list, so the order across levels is kept and a test can compare the whole log at once. The
 * destructor takes the same handlers off again, because the events are shared by the whole program
 * and outlive the object.
 */
#pragma once
// Records the client library's log events while it lives.

#include "netclient/connection/OrvaneEvents.h"

#include <string>
#include <vector>

namespace netclient::testing {

struct LogEntry {
    char level;  // 'I', 'W' or 'E'
    std::string publisher;
    std::string message;

    bool operator==(const LogEntry&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const LogEntry& entry) {
    return out << entry.level << " (" << entry.publisher << ", " << entry.message << ")";
}

class LogCapture {
public:
    LogCapture()
        : _info(OrvaneEvents::OnOrvaneLogInfo.Subscribe(recorder('I'))),
          _warning(OrvaneEvents::OnOrvaneLogWarning.Subscribe(recorder('W'))),
          _error(OrvaneEvents::OnOrvaneLogError.Subscribe(recorder('E'))) {}
    ~LogCapture() {
        OrvaneEvents::OnOrvaneLogInfo.Unsubscribe(_info);
        OrvaneEvents::OnOrvaneLogWarning.Unsubscribe(_warning);
        OrvaneEvents::OnOrvaneLogError.Unsubscribe(_error);
    }
    // The handlers capture this object's address, so a copy would never be filled, and its
    // destructor would unsubscribe the same handlers a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries;

    bool has(char level, const std::string& publisher, const std::string& message) const {
        for (const LogEntry& entry : entries) {
            if (entry == LogEntry{level, publisher, message}) return true;
        }
        return false;
    }

private:
    std::function<void(std::string_view, std::string_view)> recorder(char level) {
        return [this, level](std::string_view publisher, std::string_view message) {
            // The views are copied into strings because the text behind them need not last beyond
            // the raise.
            entries.push_back({level, std::string(publisher), std::string(message)});
        };
    }

    Event<std::string_view, std::string_view>::Subscription _info;
    Event<std::string_view, std::string_view>::Subscription _warning;
    Event<std::string_view, std::string_view>::Subscription _error;
};

}  // namespace netclient::testing
