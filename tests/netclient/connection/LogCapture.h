#pragma once
// Records the client library's log events while it lives.

#include <string>
#include <vector>

#include "netclient/connection/OrvaneEvents.h"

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
        : info_(OrvaneEvents::OnOrvaneLogInfo.Subscribe(recorder('I'))),
          warning_(OrvaneEvents::OnOrvaneLogWarning.Subscribe(recorder('W'))),
          error_(OrvaneEvents::OnOrvaneLogError.Subscribe(recorder('E'))) {}
    ~LogCapture() {
        OrvaneEvents::OnOrvaneLogInfo.Unsubscribe(info_);
        OrvaneEvents::OnOrvaneLogWarning.Unsubscribe(warning_);
        OrvaneEvents::OnOrvaneLogError.Unsubscribe(error_);
    }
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

    Event<std::string_view, std::string_view>::Subscription info_;
    Event<std::string_view, std::string_view>::Subscription warning_;
    Event<std::string_view, std::string_view>::Subscription error_;
};

}  // namespace netclient::testing
