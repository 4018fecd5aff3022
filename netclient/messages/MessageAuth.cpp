/*
 * Converts the login request to and from protobuf, treating the two texts independently so either
 * can be absent without affecting the other.
 */
#include "netclient/messages/MessageAuth.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const TessmoorCommon::MessageAuth& value, proto::MessageAuth& out) {
    // Setting a field marks it present even when the text is empty, so the guard is what keeps an
    // absent login off the wire.
    if (value.Login) out.set_login(*value.Login);
    if (value.Password) out.set_password(*value.Password);
}

TessmoorCommon::MessageAuth get(const proto::MessageAuth& in) {
    TessmoorCommon::MessageAuth value;
    if (in.has_login()) value.Login = in.login();
    if (in.has_password()) value.Password = in.password();
    return value;
}

}  // namespace netclient::wire

namespace netclient::TessmoorCommon {

Bytes MessageAuth::encode() const { return wire::encodeContract<proto::MessageAuth>(*this); }

MessageAuth MessageAuth::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessageAuth>(bytes, "MessageAuth");
}

}  // namespace netclient::TessmoorCommon
