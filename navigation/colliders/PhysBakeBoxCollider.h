#pragma once
// A box collider of the scene, for another program.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "netclient/math/OrvaneQuaternion.h"
#include "netclient/math/OrvaneVector3.h"
#include "netclient/messages/BaseMessage.h"

namespace navigation {

class PhysBakeBoxCollider : public netclient::BaseMessage {
public:
    bool trigger = false;
    netclient::OrvaneVector3 position;
    netclient::OrvaneQuaternion rotation;
    netclient::OrvaneVector3 size;
    std::optional<std::string> tag;

private:
    friend class netclient::BaseMessage;

    netclient::Bytes encode() const override;
    // Throws netclient::DecodeError when the bytes do not decode.
    static PhysBakeBoxCollider decode(std::span<const std::uint8_t> bytes);
};

}  // namespace navigation
