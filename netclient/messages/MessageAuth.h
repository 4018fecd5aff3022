#pragma once
// A sample server's login request: the login and password it checks.

#include <optional>
#include <span>
#include <string>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/Bytes.h"

namespace netclient::TessmoorCommon {

class MessageAuth : public netclient::BaseMessage {
public:
    std::optional<std::string> Login;
    std::optional<std::string> Password;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessageAuth decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::TessmoorCommon
