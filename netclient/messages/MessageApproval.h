/*
 * Declares a one-field contract that can be built empty, as decoding does, or directly from a
 * name.
 */
#pragma once
// A sample server's approval: the name it admitted.

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/Bytes.h"

namespace netclient::TessmoorCommon {

class MessageApproval : public netclient::BaseMessage {
public:
    // Has to be declared because the constructor below suppresses the implicit one, and get starts
    // from an empty value.
    MessageApproval() = default;
    // Name is present afterwards, even for an empty string.
    explicit MessageApproval(std::string name) : Name(std::move(name)) {}

    std::optional<std::string> Name;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessageApproval decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::TessmoorCommon
