#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/Bytes.h"

namespace netclient {

// The contract T in a data message's data. Absent data decodes too: a contract whose every field is zero travels
// as no data at all. Throws DecodeError when the bytes do not decode.
template <class T>
T decodeData(const std::optional<Bytes>& data) {
    return data ? BaseMessage::Deserialize<T>(*data) : BaseMessage::Deserialize<T>(std::span<const std::uint8_t>());
}

}  // namespace netclient
