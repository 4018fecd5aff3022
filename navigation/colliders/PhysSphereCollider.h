#pragma once
// A sphere collider of the scene, for another program.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "netclient/math/OrvaneVector3.h"
#include "netclient/messages/BaseMessage.h"

namespace navigation {

class PhysSphereCollider : public netclient::BaseMessage {
public:
    netclient::OrvaneVector3 position;
    float radius = 0;
    std::optional<std::string> tag;

private:
    friend class netclient::BaseMessage;

    netclient::Bytes encode() const override;
    // Throws netclient::DecodeError when the bytes do not decode.
    static PhysSphereCollider decode(std::span<const std::uint8_t> bytes);
};

}  // namespace navigation
