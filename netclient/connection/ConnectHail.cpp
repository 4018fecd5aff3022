/*
 * Packs and unpacks the connect hail, with Decode undoing what Encode wrote and both refusing
 * input that the layout cannot hold.
 */
#include "netclient/connection/ConnectHail.h"

#include <algorithm>
#include <stdexcept>

#include "netclient/messages/DecodeError.h"

namespace netclient {

Bytes ConnectHail::Encode(std::uint8_t mode, DataView payload) {
    const std::size_t length = payload ? payload->size() : 0;
    if (length > kMaxPayload) throw std::length_error("hail payload longer than 65535 bytes");
    Bytes hail(3 + length);
    hail[0] = mode;
    // The cast keeps the low eight bits and the next line stores the high ones: length 300
    // (0x012C) is written as 0x2C, 0x01.
    hail[1] = static_cast<std::uint8_t>(length);
    hail[2] = static_cast<std::uint8_t>(length >> 8);
    if (payload) std::copy(payload->begin(), payload->end(), hail.begin() + 3);
    return hail;
}

ConnectHail ConnectHail::Decode(std::span<const std::uint8_t> hail) {
    if (hail.size() < 3) throw DecodeError("connect hail is shorter than its header");
    ConnectHail decoded;
    decoded.mode = hail[0];
    if (decoded.mode != kConnect && decoded.mode != kRegistration)
        throw DecodeError("connect hail has an unknown mode");
    const std::size_t length = hail[1] | std::size_t{hail[2]} << 8;
    // The subtraction cannot wrap because at least three bytes were checked above. Bytes beyond
    // the stated length are ignored.
    if (hail.size() - 3 < length) throw DecodeError("connect hail payload is cut short");
    if (length > 0) decoded.payload = Bytes(hail.begin() + 3, hail.begin() + 3 + length);
    return decoded;
}

}  // namespace netclient
