#pragma once
// The kinds of event of the client library, each a list of handlers called in subscription order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "netclient/common/Event.h"
#include "netclient/messages/Bytes.h"
#include "netclient/messages/ChatMessage.h"
#include "netclient/messages/InstanceInfo.h"
#include "netclient/rooms/RemoteClient.h"

namespace netclient {
class ClientNetEntity;
}

namespace netclient::Delegates {

using DelegateOnOrvaneConnect = Event<const std::optional<Bytes>& /*payload*/>;
using DelegateOnOrvaneDisconnect = Event<>;
using DelegateOnOrvaneApprovalResponse = Event<std::uint8_t /*code*/, const std::string& /*message*/>;
using DelegateOnOrvaneIncomingMessage = Event<std::uint8_t /*code*/, const std::optional<Bytes>& /*data*/>;
using DelegateOnOrvaneLogInfo = Event<std::string_view /*publisher*/, std::string_view /*message*/>;
using DelegateOnOrvaneLogWarning = Event<std::string_view /*publisher*/, std::string_view /*message*/>;
using DelegateOnOrvaneLogError = Event<std::string_view /*publisher*/, std::string_view /*message*/>;
using DelegateOnFrameUpdate = Event<>;
using DelegateOnEngineUpdate = Event<float /*deltaTime*/>;
// An empty list arrives as an absent one.
using DelegateOnOrvaneInstancesList = Event<const std::optional<std::vector<InstanceInfo>>&>;
using DelegateOnOrvaneEnterInInstance = Event<const InstanceInfo&>;
using DelegateOnOrvaneNetEntityNetStart = Event<>;
using DelegateOnOrvaneNetEntityDestroy = Event<>;
// The handler builds the scene object for the offered entity and returns the entity that stands for it, or null.
using DelegateOnOrvaneNetEntityInstantiate =
    Multicast<std::shared_ptr<ClientNetEntity>(const std::shared_ptr<ClientNetEntity>& /*offered*/)>;
using DelegateOnOrvaneNetEntityInMessage = Event<std::uint8_t /*code*/, const std::optional<Bytes>& /*data*/>;
using DelegateOnOrvaneIncomingClient = Event<const RemoteClient&>;
using DelegateOnOrvaneOutcomingClient = Event<const RemoteClient&>;
using DelegateOnOrvaneClientsUpdate = Event<>;
using DelegateOnExitInstance = Event<>;
using DelegateOnChatMessage = Event<const InternalMessages::ChatMessage&>;
using DelegateOnChangeOwner = Event<std::int32_t /*owner*/>;
using DelegateOnNetEntityChangeOwner = Event<std::int32_t /*owner*/>;

}  // namespace netclient::Delegates
