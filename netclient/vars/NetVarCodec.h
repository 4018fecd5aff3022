#pragma once
// The bytes of a variable's value: numbers little-endian in their own width, except that a byte takes two bytes
// (the value, then 0) and a bool one (1 or 0); a text is its UTF-8 bytes with no length and no terminator.

#include <cstdint>
#include <optional>
#include <span>

#include "netclient/messages/Bytes.h"
#include "netclient/vars/NetVarValue.h"

namespace netclient {

class NetVarCodec {
public:
    NetVarCodec() = delete;

    static Bytes Encode(const NetVarValue& value);
    // The value of that type read from the start of the bytes: the width of the type (a byte and a bool read
    // their first byte only, any non-zero byte being true), or all of them for a text. Nothing when the bytes are
    // shorter than the width, or a text is not UTF-8.
    static std::optional<NetVarValue> Decode(varType type, std::span<const std::uint8_t> bytes);
};

}  // namespace netclient
