#pragma once
// Helpers shared by the contracts' wire conversions: whole-message encode and parse, and the field conversions
// that the generated code does not do for us.

#include <cstdint>
#include <span>
#include <string>

#include <google/protobuf/message_lite.h>

#include "netclient/messages/Bytes.h"

namespace netclient::wire {

// The message's wire bytes.
Bytes serialize(const google::protobuf::MessageLite& message);
// Parses bytes into message; throws DecodeError naming the contract when they do not decode.
void parse(google::protobuf::MessageLite& message, std::span<const std::uint8_t> bytes, const char* contract);

// The bytes of a bytes field.
Bytes toBytes(const std::string& field);

// A byte-sized field; throws DecodeError naming the field when the peer sent more than 255.
std::uint8_t toByte(std::uint32_t value, const char* field);
template <class Enum>
Enum toEnum(std::uint32_t value, const char* field) {
    return static_cast<Enum>(toByte(value, field));
}

}  // namespace netclient::wire
