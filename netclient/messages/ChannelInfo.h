#pragma once
// The channel a chat message belongs to. A plain record embedded in InternalMessages::ChatMessage, not a message
// of its own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "netclient/messages/ChatMetaCode.h"

namespace netclient::InternalMessages {

class ChannelInfo {
public:
    std::optional<std::string> ChannelName;
    bool MetaMessage = false;
    bool ReadOnly = false;
    std::vector<std::string> PrivateMembers;
    std::vector<std::int32_t> PrivateMembersIds;
    ChatMetaCode MetaCode = ChatMetaCode::Join;
};

}  // namespace netclient::InternalMessages
