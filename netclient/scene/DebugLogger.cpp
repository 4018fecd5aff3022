/*
 * Forwards the client library's three log events to the engine log between onEnable() and
 * onDisable(). Each event's handle is kept in its own member and must go back to the event that
 * issued it.
 */
#include "netclient/scene/DebugLogger.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "netclient/connection/OrvaneEvents.h"

namespace netclient {
namespace {

// Copies both views into an owned string: "Net" and "lost" become "Net-> lost".
std::string line(std::string_view publisher, std::string_view message) {
    return std::string(publisher) + "-> " + std::string(message);
}

}  // namespace

void DebugLogger::onEnable() {
    info_ = OrvaneEvents::OnOrvaneLogInfo.Subscribe(
        [](std::string_view publisher, std::string_view message) { engine::Log::info(line(publisher, message)); });
    warning_ = OrvaneEvents::OnOrvaneLogWarning.Subscribe(
        [](std::string_view publisher, std::string_view message) { engine::Log::warning(line(publisher, message)); });
    error_ = OrvaneEvents::OnOrvaneLogError.Subscribe(
        [](std::string_view publisher, std::string_view message) { engine::Log::error(line(publisher, message)); });
}

void DebugLogger::onDisable() {
    OrvaneEvents::OnOrvaneLogInfo.Unsubscribe(info_);
    OrvaneEvents::OnOrvaneLogWarning.Unsubscribe(warning_);
    OrvaneEvents::OnOrvaneLogError.Unsubscribe(error_);
}

}  // namespace netclient
