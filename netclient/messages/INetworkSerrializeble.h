#pragma once
// Anything the client library can send: it turns itself into the bytes that go on the wire.

#include "netclient/messages/Bytes.h"

namespace netclient {

class INetworkSerrializeble {
public:
    virtual ~INetworkSerrializeble() = default;

    // The bytes to send; they stay valid until the object changes or is destroyed.
    virtual const Bytes& Serialize() = 0;
};

}  // namespace netclient
