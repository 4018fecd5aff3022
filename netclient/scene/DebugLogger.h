#pragma once
// While enabled, writes the client library's log events to the engine log at the same level, as
// publisher + "-> " + message.

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "netclient/common/Event.h"

namespace netclient {

class DebugLogger : public engine::Behaviour {
public:
    ENGINE_REFLECT(DebugLogger)

    void onEnable() override;
    void onDisable() override;

private:
    using Subscription = Event<std::string_view, std::string_view>::Subscription;
    Subscription info_ = 0;
    Subscription warning_ = 0;
    Subscription error_ = 0;
};

}  // namespace netclient
