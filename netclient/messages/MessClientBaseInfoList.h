/*
 * Declares a contract that nests one MessClientBaseInfo per client and is decoded through
 * BaseMessage::Deserialize.
 */
#pragma once
// The clients of the current instance (code 204).

#include <cstdint>
#include <span>
#include <vector>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/MessClientBaseInfo.h"

namespace netclient::InternalMessages {

class MessClientBaseInfoList : public netclient::BaseMessage {
public:
    // Entries are held by value, so copying the list also copies every name and data array.
    std::vector<MessClientBaseInfo> Clients;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessClientBaseInfoList decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
