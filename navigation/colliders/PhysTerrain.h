#pragma once
// A terrain collider of the scene, for another program: its height samples and extent.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "netclient/math/OrvaneVector3.h"
#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/Bytes.h"

namespace navigation {

class PhysTerrain : public netclient::BaseMessage {
public:
    std::optional<netclient::Bytes> heights;
    float x = 0;
    float z = 0;
    std::int32_t resolusion = 0;
    netclient::OrvaneVector3 position;
    std::optional<std::string> tag;

private:
    friend class netclient::BaseMessage;

    netclient::Bytes encode() const override;
    // Throws netclient::DecodeError when the bytes do not decode.
    static PhysTerrain decode(std::span<const std::uint8_t> bytes);
};

}  // namespace navigation
