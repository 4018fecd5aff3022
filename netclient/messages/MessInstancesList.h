/*
 * Declares a contract that nests one InstanceInfo per instance and is read through
 * BaseMessage::Deserialize.
 */
#pragma once
// The list of instances (code 201).

#include <cstdint>
#include <span>
#include <vector>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/InstanceInfo.h"

namespace netclient::InternalMessages {

class MessInstancesList : public netclient::BaseMessage {
public:
    // With no entries nothing is written, so an empty list can encode to zero bytes.
    std::vector<InstanceInfo> Instances;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessInstancesList decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
