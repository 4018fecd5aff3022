#pragma once
// A capsule collider of the scene, for another program.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "netclient/messages/BaseMessage.h"

namespace navigation {

class PhysSphereCapsule : public netclient::BaseMessage {
public:
    float lenght = 0;
    float radius = 0;
    std::optional<std::string> tag;

private:
    friend class netclient::BaseMessage;

    netclient::Bytes encode() const override;
    // Throws netclient::DecodeError when the bytes do not decode.
    static PhysSphereCapsule decode(std::span<const std::uint8_t> bytes);
};

}  // namespace navigation
