/*
 * Forwards diagnostics to log events shared by all connections, so code without a connection at
 * hand can report too; the handlers run before the call returns.
 */
#include "netclient/connection/Log.h"

#include "netclient/connection/OrvaneEvents.h"

namespace netclient {

void Log::Info(std::string_view publisher, std::string_view message) {
    OrvaneEvents::OnOrvaneLogInfo.Raise(publisher, message);
}

void Log::Warning(std::string_view publisher, std::string_view message) {
    OrvaneEvents::OnOrvaneLogWarning.Raise(publisher, message);
}

void Log::Error(std::string_view publisher, std::string_view message) {
    OrvaneEvents::OnOrvaneLogError.Raise(publisher, message);
}

}  // namespace netclient
