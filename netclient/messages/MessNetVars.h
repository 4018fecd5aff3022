#pragma once
// A set of synchronised variables of one entity.

#include <cstdint>
#include <span>
#include <vector>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/Bytes.h"
#include "netclient/messages/NetVarContainer.h"

namespace netclient::InternalMessages {

class MessNetVars : public netclient::BaseMessage {
public:
    std::vector<NetVarContainer> Vars;

    // Appends a variable.
    void Add(std::uint8_t id, Bytes data);
    // Removes every variable.
    void Clear();

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessNetVars decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
